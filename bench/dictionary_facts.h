// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmarks look up, found in the generated data rather than written down, so that they
// follow the data when it changes: the largest listing of each index, the character whose
// explanation the lookup reaches last, and the character of the largest stroke record.
#pragma once

#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"

// The database fields that the index views list by.
enum class IndexField { kPinyin = 1, kStrokes = 2, kRadical = 3 };

struct Listing {
  Text value;
  int records = 0;
};

// The `count` values of the field that most records hold, the most held first (on a tie, the first
// in file order), each with how many records hold it.
std::vector<Listing> LargestListings(const StringList& database, IndexField field, int count);

// The `count` components that most records hold, the most common first (on a tie, the lower
// code first): two-byte pieces of the components field, counted once per record.
std::vector<Text> MostCommonComponents(const StringList& database, int count);

// The character whose record in the stroke file is the largest, the most for a reader to read and
// for the view to paint.
Text LargestStrokeRecord(const Text& strokeFileName);
// The `count` characters of the largest records, the largest first.
std::vector<Text> LargestStrokeRecords(const Text& strokeFileName, int count);

// The heading of the last entry of an explanation file: the line after the last "^" line but one.
Text LastExplainedCharacter(const Text& fileName);
