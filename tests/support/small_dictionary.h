// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small dictionary for tests: every data file the window reads, with a handful of characters
// whose facts are easy to check.
#pragma once

#include <vector>

#include "platform/text.h"
#include "support/temp_dir.h"

// The decoded character database: descriptor line, title line, records (CR LF line ends).
Text SmallDatabaseText();
// The decoded variant table.
Text SmallVariantTableText();
struct DataFile {
  Text name;   // GBK, as the dictionary names it
  Text bytes;  // as stored on disk
};
// The eleven files the window reads: both scrambled files, the five index tables, the explanation
// file, both help texts, and the stroke file with the strokes of 好 (one stroke).
const std::vector<DataFile>& SmallDictionaryFiles();
// Writes every file of the small dictionary.
void WriteSmallDictionary(const TempWorkingDir& dir);
