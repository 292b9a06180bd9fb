// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/text_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/gbk.h"

namespace {

using Pieces = std::vector<Text>;

// The pieces a split writes into a fresh array of `capacity` entries, and its count.
std::pair<Pieces, int> Split(const Text& line, char separator, size_t capacity = 8) {
  Pieces pieces(capacity);
  // Presetting -1 means an unset count would show in the result. The resize keeps the first count
  // entries and treats a negative count as none.
  int count = -1;
  SplitFields(line, separator, pieces, count);
  pieces.resize(std::max(count, 0));
  return {pieces, count};
}

}  // namespace

TEST(SplitFieldsTest, PiecesBetweenSeparators) {
  struct Case {
    Text line;
    Pieces pieces;
  };
  const Case cases[] = {
      {"a,,b", {"a", "", "b"}},
      {",a,", {"", "a", ""}},
      {"", {""}},
      {"whole line", {"whole line"}},
  };
  for (const Case& c : cases) {
    auto [pieces, count] = Split(c.line, ',');
    EXPECT_EQ(pieces, c.pieces) << c.line;
    EXPECT_EQ(count, static_cast<int>(c.pieces.size())) << c.line;
  }
}

TEST(SplitFieldsTest, LaterEntriesKeepTheTextsOfAnEarlierLine) {
  Pieces pieces(5);
  int count = 0;
  SplitFields("1,2,3,4,5", ',', pieces, count);
  // Only the first two entries are overwritten, and the count reports just the new two.
  SplitFields("x,y", ',', pieces, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pieces, (Pieces{"x", "y", "3", "4", "5"}));
}

TEST(SplitFieldsTest, BackquoteInsideATwoByteCharacterSeparates) {
  const Text character = Gbk("璥");  // its second byte is a backquote
  ASSERT_EQ(character[1], '`');
  // The separator byte is found even as the second byte of a two-byte character, which cuts the
  // character in half.
  auto [pieces, count] = Split("a`" + character + "b", '`');
  EXPECT_EQ(pieces, (Pieces{"a", character.substr(0, 1), "b"}));
}

TEST(SplitFieldsTest, StopsAtTheCapacityOfThePieces) {
  auto [pieces, count] = Split("a,b,c,d", ',', 3);
  EXPECT_EQ(pieces, (Pieces{"a", "b", "c"}));  // the rest of the line is dropped
  EXPECT_EQ(count, 3);

  std::array<Text, 0> none;
  int noneCount = -1;
  SplitFields("a,b", ',', none, noneCount);
  EXPECT_EQ(noneCount, 0);
}

// Cut into views, a line gives the same pieces as cut into texts, and entries it does not reach
// keep what they held.
TEST(SplitFieldsTest, ViewsOfTheLine) {
  const Text lines[] = {"1,2,3,4,5", "a,,b", "x,y", ",", "", "p,q,r,s,t,u,v"};
  Pieces texts(5);
  std::array<std::string_view, 5> views;
  for (const Text& line : lines) {
    int textCount = -1;
    int viewCount = -1;
    SplitFields(line, ',', texts, textCount);
    // The last line has seven pieces, so both forms stop at the five entries they have.
    SplitFields(line, ',', views, viewCount);
    EXPECT_EQ(viewCount, textCount) << line;
    EXPECT_EQ(Pieces(views.begin(), views.end()), texts) << line;
  }
}

TEST(SplitFieldsTest, NeverStoresMoreThan32767Pieces) {
  // Forty thousand commas make 40001 pieces, and all of them fit, yet the count stops at 32767.
  auto [pieces, count] = Split(Text(40000, ','), ',', 40001);
  EXPECT_EQ(count, 32767);
}

TEST(CountSeparatorsTest, CountsOverlappingOccurrences) {
  // "aa" matches "aaa" at positions 1 and 2, so overlapping matches both count; an empty separator
  // counts nothing.
  EXPECT_EQ(CountSeparators("aaa", "aa"), 2);
  EXPECT_EQ(CountSeparators("a,b,,c", ","), 3);
  EXPECT_EQ(CountSeparators("", ","), 0);
  EXPECT_EQ(CountSeparators("abc", ""), 0);
}

TEST(PosFromTest, FindsAtOrAfterTheStart) {
  // Positions are 1-based and 0 means not found. From 3 in "a,b,c" the next comma is at 4, and a
  // start past the last match or past the end gives 0.
  EXPECT_EQ(PosFrom(3, "a,b,c", ","), 4);
  EXPECT_EQ(PosFrom(2, "a,b", ","), 2);
  EXPECT_EQ(PosFrom(5, "a,b,c", ","), 0);
  EXPECT_EQ(PosFrom(9, "a,b", ","), 0);
  EXPECT_EQ(PosFrom(1, "a,b", ""), 0);
  EXPECT_EQ(PosFrom(1, "xxabab", "ab"), 3);
}

TEST(HexToIntTest, DigitRuleWithoutValidation) {
  struct Case {
    Text hex;
    int32_t value;
  };
  const Case cases[] = {
      {"b0", 176}, {"B0A1", 0xB0A1}, {"FFFFFFFF", -1}, {"7fffffff", 0x7FFFFFFF},  {"", 0},
      {"G", 16},   {":", 10},        {"100000000", 0}, {"123456789", 0x23456789}, {" ", -16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HexToInt(c.hex), c.value) << c.hex;
}

TEST(BytesToIntTest, FirstByteIsLeastSignificant) {
  // Bytes 01 02 03 04 give 0x04030201, and a top byte of 80 alone gives the most negative value.
  EXPECT_EQ(BytesToInt(std::array<uint8_t, 4>{0x01, 0x02, 0x03, 0x04}), 0x04030201);
  EXPECT_EQ(BytesToInt(std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}), -1);
  EXPECT_EQ(BytesToInt(std::array<uint8_t, 4>{0x00, 0x00, 0x00, 0x80}), INT32_MIN);
}

TEST(CharToHexTest, TwoBytesAsFourDigits) {
  // The first two bytes become four hex digits; a missing byte counts as 00, and later bytes are
  // ignored.
  EXPECT_EQ(CharToHex(Gbk("啊")), "B0A1");
  EXPECT_EQ(CharToHex("A"), "4100");
  EXPECT_EQ(CharToHex(""), "0000");
  EXPECT_EQ(CharToHex("\x01\x02xyz"), "0102");
}

TEST(PowerOfTest, SignAndZeroRules) {
  EXPECT_EQ(std::llround(PowerOf(256, 3)), 16777216);
  EXPECT_EQ(std::llround(PowerOf(16, 7)), 268435456);
  // For a negative base the exponent is rounded half to even, and an odd result makes the power
  // negative, so 2.6 rounds to 3. A zero base gives 0 even for exponents 0 and -1.
  EXPECT_DOUBLE_EQ(PowerOf(-2, 3), -8);
  EXPECT_DOUBLE_EQ(PowerOf(-2, 2), 4);
  EXPECT_DOUBLE_EQ(PowerOf(-2, 2.5), std::pow(2, 2.5));  // 2.5 rounds to the even 2
  EXPECT_DOUBLE_EQ(PowerOf(-2, 2.6), -std::pow(2, 2.6));
  EXPECT_DOUBLE_EQ(PowerOf(0, 0), 0);
  EXPECT_DOUBLE_EQ(PowerOf(0, -1), 0);
}
