// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules every data file must keep for the dictionary to read it, checked on what datagen is
// about to write. A broken rule fails with the file, the line, the character and the rule.
#pragma once

#include <string>
#include <vector>

#include "datagen/writers/data_files.h"
#include "platform/text.h"

void CheckDataFiles(const DataFiles& files);

// The pieces of each rule, for the tests that feed them bad input.
void CheckDatabase(const Text& database);
void CheckTypedTable(const std::string& fileName, const Text& table, size_t maxColumns);
void CheckExplanation(const Text& explanation, const Text& database);
