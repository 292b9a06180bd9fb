// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a radical's strokes by their shape, and marking them where the stroke data does not.
#include "datagen/model/radical_strokes.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Median = std::vector<StrokePoint>;

CharacterStrokes Written(const std::vector<Median>& medians) {
  CharacterStrokes character;
  for (const Median& median : medians)
    character.strokes.push_back({{}, median, false});
  return character;
}

// 土 on the whole square, and on its lower half.
const Median kTuTop = {{200, 400}, {800, 400}};
const Median kTuDown = {{500, 200}, {500, 800}};
const Median kTuBottom = {{100, 800}, {900, 800}};
const CharacterStrokes kTu = Written({kTuTop, kTuDown, kTuBottom});
// 口 as a radical writes it: down the left, along the top and down the right, then the bottom.
const CharacterStrokes kEnclosure = Written(
    {{{100, 100}, {100, 900}}, {{100, 100}, {900, 100}, {900, 900}}, {{100, 900}, {900, 900}}});
const Median kCross = {{200, 100}, {800, 400}};
const Median kCrossBack = {{800, 100}, {200, 400}};

std::vector<size_t> Marked(const CharacterStrokes& character) {
  std::vector<size_t> marked;
  for (size_t k = 0; k < character.strokes.size(); ++k)
    if (character.strokes[k].inRadical) marked.push_back(k);
  return marked;
}

TEST(FindRadicalStrokesTest, FindsTheRunOfStrokesThatTakesTheRadicalsShape) {
  const struct {
    const char* what;
    CharacterStrokes character;
    std::vector<CharacterStrokes> forms;
    std::optional<std::vector<size_t>> strokes;
  } cases[] = {
      {"at the bottom, squeezed, after other strokes",
       Written({kCross,
                kCrossBack,
                {{300, 600}, {700, 600}},
                {{500, 500}, {500, 950}},
                {{250, 950}, {750, 950}}}),
       {kTu},
       std::vector<size_t>{2, 3, 4}},
      {"the second of two forms",
       Written({{{100, 500}, {900, 500}}, kTuTop, kTuDown, kTuBottom, kCross}),
       {kEnclosure, kTu},
       std::vector<size_t>{1, 2, 3}},
      {"twice, side by side: the first",
       Written({{{80, 400}, {420, 400}},
                {{250, 200}, {250, 800}},
                {{50, 800}, {450, 800}},
                {{580, 400}, {920, 400}},
                {{750, 200}, {750, 800}},
                {{550, 800}, {950, 800}}}),
       {kTu},
       std::vector<size_t>{0, 1, 2}},
      {"begun first and closed last around the rest",
       Written({{{100, 100}, {100, 900}},
                {{100, 100}, {900, 100}, {900, 900}},
                {{300, 500}, {700, 500}},
                {{500, 300}, {500, 700}},
                {{100, 900}, {900, 900}}}),
       {kEnclosure},
       std::vector<size_t>{0, 1, 4}},
      {"no run like it", Written({kCross, kCrossBack, kCross, kCrossBack}), {kTu}, std::nullopt},
      {"a radical of one stroke",
       Written({kCross, kTuTop, kTuDown}),
       {Written({kTuTop})},
       std::nullopt},
      {"a form as large as the character", kTu, {kTu}, std::nullopt},
      {"no form at all", kTu, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindRadicalStrokes(c.character, c.forms), c.strokes) << c.what;
  }
}

// CJKRadicals.txt with 土 as radical 32, 女 as 38 and 玉 as 96 (王 its side form); the others
// stand for themselves.
CjkRadicals SomeRadicals() {
  std::string text;
  for (int number = 1; number <= CjkRadicals::kRadicalCount; ++number) {
    const unsigned ideograph = number == 32   ? 0x571F
                               : number == 38 ? 0x5973
                               : number == 96 ? 0x7389
                                              : 0x3400 + number;
    char line[32];
    std::snprintf(line, sizeof line, "%d; 2F00; %X\n", number, ideograph);
    text += line;
  }
  return CjkRadicals(text, "CJKRadicals.txt");
}

TEST(MarkMissingRadicalsTest, KeepsTheDataMarksAndFillsInTheRest) {
  Unihan unihan;
  unihan.AddFile(
      "U+5973\tkRSUnicode\t38.0\n"   // 女: a radical itself
      "U+738B\tkRSUnicode\t96.-1\n"  // 王: a side form of 玉
      "U+5728\tkRSUnicode\t32.3\n"   // 在: 土 after three strokes
      "U+5730\tkRSUnicode\t32.3\n"   // 地: marked by the data
      "U+5766\tkRSUnicode\t32.5\n"   // 坦: no run like 土
      "U+4E00\tkRSUnicode\t1.0\n",   // 一: the data has no strokes of it
      "Unihan_IRGSources.txt");
  std::map<char32_t, CharacterStrokes> characters = {
      {U'土', kTu},
      {U'女', Written({kCross, kCrossBack, kTuTop})},
      {U'王', Written({kTuTop, kTuDown, kTuBottom, kCross})},
      {U'在', Written({kCross,
                       kCrossBack,
                       kCross,
                       {{300, 600}, {700, 600}},
                       {{500, 500}, {500, 950}},
                       {{250, 950}, {750, 950}}})},
      {U'地', Written({kTuTop, kTuDown, kTuBottom, kCross})},
      {U'坦', Written({kCross, kCrossBack, kCross, kCrossBack})},
  };
  characters[U'地'].strokes[3].inRadical = true;
  Coverage coverage;
  MarkMissingRadicals(characters, unihan, SomeRadicals(), coverage);

  EXPECT_EQ(Marked(characters[U'女']), (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(Marked(characters[U'王']), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(Marked(characters[U'在']), (std::vector<size_t>{3, 4, 5}));
  EXPECT_EQ(Marked(characters[U'地']), (std::vector<size_t>{3}));
  EXPECT_EQ(Marked(characters[U'坦']), (std::vector<size_t>{}));
  // 土 is radical 32 with no kRSUnicode here: nothing says it is a radical.
  EXPECT_EQ(Marked(characters[U'土']), (std::vector<size_t>{}));
  EXPECT_EQ(coverage.radicalsWhole, 2);
  EXPECT_EQ(coverage.radicalsFoundByShape, 1);
}

}  // namespace
