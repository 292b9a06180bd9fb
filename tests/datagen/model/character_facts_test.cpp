// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/character_facts.h"

#include <gtest/gtest.h>

namespace {

// Per these cases, numbers 1–3500 give level 1, 3501–6500 level 2 and 6501–8105 level 3. Anything
// past 8105, zero, a non-number, empty input or another prefix gives 0, and only the first entry
// counts.
TEST(CharacterFactsTest, StandardLevelFollowsTheNumbersOfTheTable) {
  const struct {
    const char* tgh;
    int level;
  } cases[] = {
      {"2013:1", 1},    {"2013:581", 1},
      {"2013:3500", 1}, {"2013:3501", 2},
      {"2013:6500", 2}, {"2013:6501", 3},
      {"2013:8105", 3}, {"2013:8106", 0},
      {"", 0},          {"2013:", 0},
      {"2013:0", 0},    {"2013:12x", 0},
      {"1999:5", 0},    {"2013:12 2013:9000", 1},
  };
  for (const auto& [tgh, level] : cases)
    EXPECT_EQ(StandardLevel(tgh), level) << tgh;
}

// Primes after the radical number are skipped and only the first value is read. A negative count
// or a missing number gives no result.
TEST(CharacterFactsTest, StrokesOutsideTheRadicalComeFromTheFirstValue) {
  const struct {
    const char* rsUnicode;
    std::optional<int> strokes;
  } cases[] = {
      {"38.3", 3}, {"149'.5", 5}, {"120''.9 120.10", 9}, {"96.0", 0}, {"96.-1", {}},
      {"", {}},    {"38", {}},    {"38.x", {}},
  };
  for (const auto& [rsUnicode, strokes] : cases)
    EXPECT_EQ(StrokesOutsideRadical(rsUnicode), strokes) << rsUnicode;
}

// Each code is row then column, each the byte less 0xA0: 0xBAC3 gives 26 and 35, so 2635.
TEST(CharacterFactsTest, QuweiCodesAreGivenForGb2312HanziOnly) {
  EXPECT_EQ(QuweiCode(0xBAC3), 2635);
  EXPECT_EQ(QuweiCode(0xB0A1), 1601);
  EXPECT_EQ(QuweiCode(0xF7FE), 8794);
  EXPECT_EQ(QuweiCode(0xA1A1), 0);  // a symbol
  EXPECT_EQ(QuweiCode(0xB040), 0);  // GBK beyond GB2312
  EXPECT_EQ(QuweiCode(0xFD93), 0);
}

}  // namespace
