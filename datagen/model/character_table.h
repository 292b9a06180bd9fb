// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The characters of the dictionary, in its order, with everything a record says of them.
#pragma once

#include <string>
#include <vector>

#include "datagen/coverage.h"
#include "datagen/sources/cjk_decomp.h"
#include "datagen/sources/cjk_radicals.h"
#include "datagen/sources/unihan.h"
#include "platform/pinyin.h"
#include "platform/text.h"

struct Reading {
  Text value;  // field 2 of the record, as GBK writes it
  Syllable syllable;
};

struct CharacterEntry {
  char32_t codePoint = 0;
  Text gbk;
  int gb2312Level = 0;
  std::vector<Reading> readings;
  int strokes = 0;
  int radicalNumber = 0;
  char32_t radical = 0;  // as shown: a side form where the components hold it
  std::u32string components;
  // Whether some form of the radical shows in the character: it is one, or its decomposition
  // reaches one.
  bool radicalVisible = false;
};

// Every GBK hanzi that Unihan describes with at least one reading, a stroke count and a radical;
// what it leaves out is counted in `coverage`.
std::vector<CharacterEntry> BuildCharacterTable(const Unihan& unihan, const CjkRadicals& radicals,
                                                const DecompositionTable& decompositions,
                                                Coverage& coverage);

// The first value of kTotalStrokes, or 0 when there is none.
int FirstStrokeCount(const std::string& totalStrokes);
