// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The median file as datagen writes it, read back with the dictionary's reader and checked by
// datagen's rules.
#include "datagen/writers/median_file.h"

#include <gtest/gtest.h>

#include "datagen/checks/stroke_file_checks.h"
#include "datagen/error_of.h"
#include "strokes/median_file.h"

namespace {

CharacterStrokes WithMedians(std::vector<std::vector<StrokePoint>> medians) {
  CharacterStrokes character;
  for (auto& median : medians)
    character.strokes.push_back({{}, std::move(median), false});
  return character;
}

TEST(MedianFileWriterTest, EveryCharacterReadsBackInOrderToTheNearestStep) {
  // 𠀀 lies beyond the two-byte range of GBK: the file keeps it all the same.
  const std::map<char32_t, CharacterStrokes> characters = {
      {U'好', WithMedians({{{0, 0}, {1024, 1024}}, {{101.9f, 6}, {510, 514}, {2, 1023}}})},
      {U'一', WithMedians({{{100, 500}, {900, 500}}})},
      {U'𠀀', WithMedians({{{4, 8}}})},
  };
  const std::string bytes = MedianFileBytes(characters);
  EXPECT_EQ(ErrorOf([&] { CheckMedianFile(bytes); }), "passes");
  const MedianSet set = ParseMedianFile(bytes);
  ASSERT_EQ(set.Count(), 3u);
  EXPECT_EQ(set.Character(0), U'一');
  EXPECT_EQ(set.Character(1), U'好');
  EXPECT_EQ(set.Character(2), U'𠀀');
  ASSERT_EQ(set.StrokeCount(1), 2u);
  // 1024 falls on the last step, 1020; the rest on the nearest multiple of 4, halves away from 0.
  EXPECT_EQ(set.Median(1, 0)[1], (StrokePoint{1020, 1020}));
  const auto second = set.Median(1, 1);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], (StrokePoint{100, 8}));
  EXPECT_EQ(second[1], (StrokePoint{512, 516}));
  EXPECT_EQ(second[2], (StrokePoint{4, 1020}));
}

TEST(MedianFileWriterTest, RefusesWhatTheLayoutCannotHold) {
  EXPECT_EQ(ErrorOf([] {
              MedianFileBytes({{U'好', WithMedians({{{-3, 0}, {10, 10}}})}});
            }),
            "median of U+597D (好): the coordinate -3.000000 lies off the grid");
  EXPECT_EQ(ErrorOf([] {
              MedianFileBytes({{U'好', WithMedians({{{0, 1025}, {10, 10}}})}});
            }),
            "median of U+597D (好): the coordinate 1025.000000 lies off the grid");
  EXPECT_EQ(
      ErrorOf([] {
        MedianFileBytes(
            {{U'好', WithMedians(std::vector<std::vector<StrokePoint>>(256, {{1, 1}, {2, 2}}))}});
      }),
      "median of U+597D (好): more strokes than the file can count");
  EXPECT_EQ(ErrorOf([] {
              MedianFileBytes({{U'好', WithMedians({std::vector<StrokePoint>(300, {1, 1})})}});
            }),
            "median of U+597D (好): more median points than the file can count");
}

TEST(MedianFileChecksTest, RefuseAFileTheDictionaryCouldNotRead) {
  EXPECT_EQ(ErrorOf([] { CheckMedianFile("VSX1" + std::string(4, '\0')); }),
            "vesksx.dat: no character");
  EXPECT_EQ(ErrorOf([] {
              CheckMedianFile(MedianFileBytes({{U'好', WithMedians({{{1, 1}}, {}})}}));
            }),
            "vesksx.dat: Not a valid median file: a stroke without points");
}

}  // namespace
