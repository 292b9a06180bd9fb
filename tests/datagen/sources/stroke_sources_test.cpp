// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of the stroke data: JSON, SVG path data and a character file of
// hanzi-writer-data.
#include <gtest/gtest.h>

#include "datagen/error_of.h"
#include "datagen/sources/hanzi_writer_data.h"
#include "datagen/sources/json.h"
#include "datagen/sources/svg_path.h"
#include "platform/gbk.h"
#include "support/temp_dir.h"

namespace {

// Each case is malformed JSON, and the message must start with the file name and the byte offset
// where reading stopped. For example, "[1,]" stops at byte 3, the ']' where a value was due, and
// "1 1" stops at byte 2, the second value after a complete one. An escape with no partner escape
// after it is refused at byte 7, its closing quote.
TEST(JsonTest, RefusesWhatIsNotJsonWithTheFileAndThePlace) {
  const struct {
    std::string text;
    std::string start;  // of the error; the library's own words follow
  } cases[] = {
      {"", "t.json at byte 0: "},
      {"[1,]", "t.json at byte 3: "},
      {"[1 2]", "t.json at byte 3: "},
      {"{\"a\" 1}", "t.json at byte 5: "},
      {"\"abc", "t.json at byte 4: "},
      {"\"\\ud842\"", "t.json at byte 7: "},
      {"1 1", "t.json at byte 2: "},
  };
  for (const auto& [text, start] : cases) {
    const std::string error = ErrorOf([&] { ParseJson(text, "t.json"); });
    EXPECT_TRUE(error.starts_with(start)) << text << " gave " << error;
    // The message must be longer than its prefix, so the parser's own explanation is never
    // dropped.
    EXPECT_GT(error.size(), start.size()) << text;
  }
}

// A million '[' would overflow a recursive reader. The expected message names only the file and
// the limit, with no byte offset, so the depth check comes before any value is built.
TEST(JsonTest, RefusesDeepNestingBeforeBuildingIt) {
  // Deep enough to exhaust the stack of a recursive reader or destructor.
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  EXPECT_EQ(ErrorOf([&] { ParseJson(deep, "t.json"); }), "t.json: nested deeper than 64");
  // ErrorOf yields "passes" when the call throws nothing, as every accepted case in these tests
  // expects; three levels lie well within the limit.
  EXPECT_EQ(ErrorOf([] { ParseJson("[[[1]]]", "t.json"); }), "passes");
}

// Numbers are split by blanks or commas. A command that is followed by more numbers than it takes
// repeats, so "L 3,4 5 6" gives two L elements. Q carries two points, C three, Z none, and
// coordinates may be fractional or negative.
TEST(SvgPathTest, ReadsTheCommandsOfOutlinesAndRepeatsACommandForMoreNumbers) {
  const std::vector<OutlineElement> elements =
      ParseSvgPath("M 1 2 L 3,4 5 6 Q 7 8 9 10 C 1 1 2 2 3.25 -3 Z", "s");
  const std::vector<OutlineElement> expected = {
      {'M', {{{1, 2}}}},
      {'L', {{{3, 4}}}},
      {'L', {{{5, 6}}}},
      {'Q', {{{7, 8}, {9, 10}}}},
      {'C', {{{1, 1}, {2, 2}, {3.25f, -3}}}},
      {'Z', {}},
  };
  EXPECT_EQ(elements, expected);
  // Extra pairs after an M are read as L, the second element here.
  EXPECT_EQ(ParseSvgPath("M 1 2 3 4", "s")[1].kind, 'L');
}

// Only absolute M, L, Q, C and Z are read, so the arc A and the lowercase m are refused. Every
// message quotes the whole path after the source name.
TEST(SvgPathTest, RefusesOtherCommandsMissingNumbersAndPathsWithoutAnOpeningMove) {
  const struct {
    const char* path;
    const char* error;
  } cases[] = {
      {"M 1 2 A 1 1 0 0 1 2 2", "s: the command A in the path \"M 1 2 A 1 1 0 0 1 2 2\""},
      {"m 1 2", "s: the command m in the path \"m 1 2\""},
      {"L 1 2", "s: no opening M in the path \"L 1 2\""},
      {"M 1", "s: a number expected at byte 3 in the path \"M 1\""},
      {"M 1 2 Z 3", "s: a number without its command in the path \"M 1 2 Z 3\""},
      {"5", "s: a number without its command in the path \"5\""},
      {"", "s: nothing in the path \"\""},
  };
  // In "M 1", byte 3 is the end of the text where y was due. In "M 1 2 Z 3", Z takes no numbers,
  // so the 3 has no command to repeat.
  for (const auto& [path, error] : cases)
    EXPECT_EQ(ErrorOf([&] { ParseSvgPath(path, "s"); }), error) << path;
}

// Every y becomes 900 - y, for outline and median points alike. radStrokes counts strokes from 0,
// so [1] marks the second stroke.
TEST(HanziWriterDataTest, TurnsTheCharacterUpsideUpAndMarksTheRadicalsStrokes) {
  const CharacterStrokes character = ParseHanziWriterCharacter(
      R"({"strokes": ["M 0 900 L 10 -124 Z", "M 1 2 Q 3 4 5 6 Z"],
          "medians": [[[0, 900], [10, 0]], [[1, 2], [5, 6]]], "radStrokes": [1]})",
      "x.json");
  ASSERT_EQ(character.strokes.size(), 2u);
  const Stroke& first = character.strokes[0];
  EXPECT_EQ(first.outline[0].points[0], (StrokePoint{0, 0}));
  // -124 becomes 900 - (-124) = 1024.
  EXPECT_EQ(first.outline[1].points[0], (StrokePoint{10, 1024}));
  EXPECT_EQ(first.median, (std::vector<StrokePoint>{{0, 0}, {10, 900}}));
  EXPECT_FALSE(first.inRadical);
  EXPECT_TRUE(character.strokes[1].inRadical);
  // The Q end point (5, 6) becomes (5, 900 - 6) = (5, 894).
  EXPECT_EQ(character.strokes[1].outline[1].points[1], (StrokePoint{5, 894}));
}

// Two empty arrays are refused as not pairing up, so a character needs at least one stroke.
// Messages count strokes from 1. A radStrokes entry that is past the last stroke, or not a whole
// number, gets the same refusal.
TEST(HanziWriterDataTest, RefusesFilesOfAnotherShape) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"medians": []})", "x.json: no array \"strokes\""},
      {R"({"strokes": ["M 0 0 Z"], "medians": []})", "x.json: strokes and medians do not pair up"},
      {R"({"strokes": [], "medians": []})", "x.json: strokes and medians do not pair up"},
      {R"({"strokes": [1], "medians": [[]]})", "x.json stroke 1: the outline is not a string"},
      {R"({"strokes": ["M 0 0 Z"], "medians": [[[1]]]})",
       "x.json: a median point is not a pair of numbers"},
      {R"({"strokes": ["M 0 0 Z"], "medians": [[]], "radStrokes": [1]})",
       "x.json: radStrokes names no stroke of the character"},
      {R"({"strokes": ["M 0 0 Z"], "medians": [[]], "radStrokes": [0.5]})",
       "x.json: radStrokes names no stroke of the character"},
  };
  for (const auto& [json, error] : cases)
    EXPECT_EQ(ErrorOf([&] { ParseHanziWriterCharacter(json, "x.json"); }), error) << json;
}

// Only files named after a character are read. package.json and README.md are skipped, and the GBK
// file name 好.json gives the map key U'好'.
TEST(HanziWriterDataTest, ReadsTheCharacterFilesOfAFolderAndNothingElse) {
  TempWorkingDir dir;
  dir.Write(Gbk("好.json"), R"({"strokes": ["M 0 0 Z"], "medians": [[]]})");
  dir.Write("package.json", R"({"name": "hanzi-writer-data"})");
  dir.Write("README.md", "#");
  const auto characters = ReadHanziWriterData(dir.Path());
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_TRUE(characters.contains(U'好'));
  EXPECT_EQ(ErrorOf([] { ReadHanziWriterData("nowhere"); }),
            "source folder nowhere: missing or not a folder");
}

}  // namespace
