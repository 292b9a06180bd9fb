// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/median_file.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "support/median_file_bytes.h"
#include "support/stroke_file_bytes.h"
#include "support/temp_dir.h"

namespace {

// Turns the outcome of parsing into text: the PlatformError's message, or "reads" when the bytes
// parse; other exceptions are not caught here.
std::string ErrorReading(const std::string& bytes) {
  try {
    ParseMedianFile(bytes);
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "reads";
}

TEST(MedianFileTest, ReadsEveryCharacterWithItsStrokesInSteps) {
  const MedianSet set = ParseMedianFile(MedianFileOf(FourSimpleCharacters()));
  ASSERT_EQ(set.Count(), 4u);
  EXPECT_EQ(set.Character(0), U'一');
  EXPECT_EQ(set.Character(2), U'十');
  ASSERT_EQ(set.StrokeCount(2), 2u);
  // Median takes a character and a stroke index; the second stroke of 十 runs straight down at x
  // 512, from 120 to 904.
  const auto down = set.Median(2, 1);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0], (StrokePoint{512, 120}));
  EXPECT_EQ(down[1], (StrokePoint{512, 904}));
  EXPECT_EQ(set.Median(0, 0).size(), 3u);
  EXPECT_EQ(set.Median(1, 0)[0], down[0]);
  // The fourth character lies outside the Basic Multilingual Plane, so characters are kept as
  // whole code points.
  EXPECT_EQ(set.Character(3), U'𠀀');
}

TEST(MedianFileTest, ReadsTheFileOnDiskWhole) {
  TempWorkingDir dir;
  dir.Write("vesksx.dat", MedianFileOf(FourSimpleCharacters()));
  EXPECT_EQ(ReadMedianFile("vesksx.dat").Count(), 4u);
  EXPECT_THROW(ReadMedianFile("missing.dat"), PlatformError);
}

TEST(MedianFileTest, ADamagedFileSaysSoWhateverIsWrong) {
  const std::string good = MedianFileOf(FourSimpleCharacters());
  // A header is the four-byte magic followed by a 32-bit count, so the 6-byte cut below ends
  // inside the count.
  const auto header = [](uint32_t count) { return "VSX1" + U32(count); };
  // One character: its code point, a stroke count of 1, a point count of 2 and four bytes of
  // points.
  const std::string oneStroke = U32(U'一') + "\x01\x02" + "\x10\x10\x20\x10";
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  // Two copies of the same character count as out of order, so codes must rise strictly; the count
  // 0xFFFFFFFF gets the same refusal as 1000.
  const Case cases[] = {
      {"empty", "", "Not a valid median file: wrong magic"},
      {"the header cut", good.substr(0, 6),
       "Not a valid median file: the file ends inside its header"},
      {"another magic", "VSB1" + good.substr(4), "Not a valid median file: wrong magic"},
      {"a count beyond the bytes", header(1000) + oneStroke,
       "Not a valid median file: more characters than the file holds"},
      {"a count far beyond", header(0xFFFFFFFF) + oneStroke,
       "Not a valid median file: more characters than the file holds"},
      {"cut inside a point", good.substr(0, good.size() - 1),
       "Not a valid median file: the file ends inside a character"},
      {"a byte too many", good + "x", "Not a valid median file: bytes after the last character"},
      {"no strokes", header(1) + U32(U'一') + std::string(1, '\0') + "\x01\x10\x10",
       "Not a valid median file: a character without strokes"},
      {"a stroke of no points", header(1) + U32(U'一') + "\x01" + std::string(1, '\0') + "\x10\x10",
       "Not a valid median file: a stroke without points"},
      {"out of order", header(2) + oneStroke + oneStroke,
       "Not a valid median file: characters out of order"},
      {"beyond Unicode", header(1) + U32(0x110000) + "\x01\x01\x10\x10",
       "Not a valid median file: a character beyond Unicode"},
  };
  EXPECT_EQ(ErrorReading(good), "reads");
  // The smallest hand-built file reads, so each case below fails for the one thing it changes.
  EXPECT_EQ(ErrorReading(header(1) + oneStroke), "reads");
  for (const Case& c : cases)
    EXPECT_EQ(ErrorReading(c.bytes), c.error) << c.what;
}

}  // namespace
