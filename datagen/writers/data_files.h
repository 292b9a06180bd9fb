// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DataFiles: every file of the data folder: the texts as plain GBK before any scramble, the
// stroke file, the median file and their licence as bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

struct DataFiles {
  Text database;
  Text variants;
  Text pinyinIndex;
  Text strokeIndex;
  Text radicalIndex;
  Text componentIndex;
  Text hardToFind;
  Text explanation;
  Text help;
  Text helpWithoutExplanations;
  // The same in English, for a window in English.
  Text englishHelp;
  Text englishHelpWithoutExplanations;
  std::string strokes;
  std::string medians;
  std::string strokeLicence;  // the Arphic Public License, as the package ships it
};

// The files as they go on disk, by their UTF-8 names: the database and the variant table
// scrambled with the modulus the dictionary reads them with.
std::vector<std::pair<std::string, std::string>> FilesOnDisk(const DataFiles& files);
