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

using Kind = JsonValue::Kind;

TEST(JsonTest, ReadsEveryKindOfValue) {
  const JsonValue value = ParseJson(
      R"( {"a": [1, -2.5e1, true, false, null], "s": "x\"\\\/\n\u00e9\ud842\udfb7", "o": {}} )",
      "t.json");
  ASSERT_EQ(value.kind, Kind::kObject);
  const JsonValue& array = *value.Member("a");
  ASSERT_EQ(array.items.size(), 5u);
  EXPECT_EQ(array.items[0].number, 1);
  EXPECT_EQ(array.items[1].number, -25);
  EXPECT_TRUE(array.items[2].boolean);
  EXPECT_EQ(array.items[3].kind, Kind::kBoolean);
  EXPECT_FALSE(array.items[3].boolean);
  EXPECT_EQ(array.items[4].kind, Kind::kNull);
  EXPECT_EQ(value.Member("s")->text, "x\"\\/\né𠮷");
  EXPECT_EQ(value.Member("o")->kind, Kind::kObject);
  EXPECT_EQ(value.Member("missing"), nullptr);
}

TEST(JsonTest, RefusesWhatIsNotJsonWithTheFileAndThePlace) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "t.json at byte 0: the text ends inside a value"},
      {"[1,]", "t.json at byte 3: a value expected"},
      {"[1 2]", "t.json at byte 3: ',' or ']' expected"},
      {"{\"a\" 1}", "t.json at byte 5: ':' expected"},
      {"{1: 2}", "t.json at byte 1: a member name expected"},
      {"\"abc", "t.json at byte 4: a string is never closed"},
      {"\"\\q\"", "t.json at byte 3: an unknown escape"},
      {"\"\\ud842\"", "t.json at byte 7: a lone surrogate"},
      {"\"a\nb\"", "t.json at byte 3: a control character in a string"},
      {"+1", "t.json at byte 0: a value expected"},
      {"1 1", "t.json at byte 2: text after the value"},
      {std::string(100, '[') + std::string(100, ']'), "t.json at byte 65: nested too deeply"},
  };
  for (const auto& [text, error] : cases)
    EXPECT_EQ(ErrorOf([&] { ParseJson(text, "t.json"); }), error) << text;
}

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
  EXPECT_EQ(ParseSvgPath("M 1 2 3 4", "s")[1].kind, 'L');
}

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
  for (const auto& [path, error] : cases)
    EXPECT_EQ(ErrorOf([&] { ParseSvgPath(path, "s"); }), error) << path;
}

TEST(HanziWriterDataTest, TurnsTheCharacterUpsideUpAndMarksTheRadicalsStrokes) {
  const CharacterStrokes character = ParseHanziWriterCharacter(
      R"({"strokes": ["M 0 900 L 10 -124 Z", "M 1 2 Q 3 4 5 6 Z"],
          "medians": [[[0, 900], [10, 0]], [[1, 2], [5, 6]]], "radStrokes": [1]})",
      "x.json");
  ASSERT_EQ(character.strokes.size(), 2u);
  const Stroke& first = character.strokes[0];
  EXPECT_EQ(first.outline[0].points[0], (StrokePoint{0, 0}));
  EXPECT_EQ(first.outline[1].points[0], (StrokePoint{10, 1024}));
  EXPECT_EQ(first.median, (std::vector<StrokePoint>{{0, 0}, {10, 900}}));
  EXPECT_FALSE(first.inRadical);
  EXPECT_TRUE(character.strokes[1].inRadical);
  EXPECT_EQ(character.strokes[1].outline[1].points[1], (StrokePoint{5, 894}));
}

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
