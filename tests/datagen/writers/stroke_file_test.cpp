// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke file as datagen writes it, read back with the dictionary's reader and checked by
// datagen's rules.
#include "datagen/writers/stroke_file.h"

#include <gtest/gtest.h>

#include "datagen/checks/stroke_file_checks.h"
#include "datagen/error_of.h"
#include "strokes/stroke_file.h"

namespace {

// The C step's fractional control point (x + 2.25, y + 0.5) checks that quarter steps survive the
// round trip. The median runs corner to corner, from (x, y) to (x + 3, y + 3).
Stroke Triangle(float x, float y, bool inRadical) {
  Stroke stroke;
  stroke.outline = {{'M', {{{x, y}}}},
                    {'C', {{{x + 1, y}, {x + 2.25f, y + 0.5f}, {x + 3, y + 3}}}},
                    {'L', {{{x, y + 3}}}},
                    {'Z', {}}};
  stroke.median = {{x, y}, {x + 3, y + 3}};
  stroke.inRadical = inRadical;
  return stroke;
}

// The first character has two strokes, only the first in the radical. It is listed with the higher
// code, so the file's sorting is tested.
StrokesByCode TwoCharacters() {
  return {{0xBAC3, {{Triangle(10, 20, true), Triangle(500, 600, false)}}},
          {0xB0A1, {{Triangle(1000, 1000, false)}}}};
}

TEST(StrokeFileWriterTest, EveryCharacterReadsBackAsItWasWritten) {
  const StrokesByCode characters = TwoCharacters();
  const std::string bytes = StrokeFileBytes(characters);
  StrokeFile file(BytesInMemory(bytes));
  ASSERT_EQ(file.Count(), 2u);
  // 0xB0A1 is written second but read as entry 0, because the index is in ascending code order.
  EXPECT_EQ(file.Entry(0).code, 0xB0A1);
  for (const auto& [code, strokes] : characters)
    EXPECT_EQ(file.Find(code), strokes) << code;
  EXPECT_EQ(ErrorOf([&] { CheckStrokeFile(bytes); }), "passes");
}

TEST(StrokeFileWriterTest, PointsGoToTheNearestQuarterAndFarOffPointsAreRefused) {
  StrokesByCode characters = {{0xBAC3, {{Triangle(10, 20, false)}}}};
  characters[0xBAC3].strokes[0].median[0] = {367.2222f, 326.4444f};
  const std::string bytes = StrokeFileBytes(characters);
  // 367.2222 goes to the nearest quarter, 367.25, and 326.4444 to 326.5.
  EXPECT_EQ(StrokeFile(BytesInMemory(bytes)).Find(0xBAC3)->strokes[0].median[0],
            (StrokePoint{367.25f, 326.5f}));

  // The writer refuses 9000 outright, while 1025 below is written and only the check refuses it.
  characters[0xBAC3].strokes[0].median[0] = {9000, 0};
  EXPECT_EQ(ErrorOf([&] { StrokeFileBytes(characters); }),
            "stroke data of U+597D (好): the coordinate 9000.000000 cannot be written");
}

TEST(StrokeFileChecksTest, RefuseAFileTheDictionaryCouldNotUse) {
  const std::string good = StrokeFileBytes(TwoCharacters());
  StrokesByCode offGrid = TwoCharacters();
  // Messages count entries and strokes from 1, so strokes[1] of the second entry shows as "entry 2
  // … stroke 2".
  offGrid[0xBAC3].strokes[1].median[1] = {1025, 0};
  StrokesByCode outlineOffGrid = TwoCharacters();
  outlineOffGrid[0xBAC3].strokes[0].outline[1].points[2] = {0, -1};
  // The expected messages read the two byte edits below as an index out of code order and a record
  // that no longer starts where the one before ends.
  std::string unsorted = good;
  std::swap_ranges(unsorted.begin() + 8, unsorted.begin() + 10, unsorted.begin() + 18);
  std::string gap = good;
  gap[8 + 2] += 1;
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"a median off the grid", StrokeFileBytes(offGrid),
       "veskbx.dat entry 2 U+597D (好) stroke 2: a median point lies off the grid"},
      {"an outline off the grid", StrokeFileBytes(outlineOffGrid),
       "veskbx.dat entry 2 U+597D (好) stroke 1: an outline point lies off the grid"},
      {"an index out of order", unsorted,
       "veskbx.dat entry 2 U+554A (啊): the index is not in ascending code order"},
      {"a record out of place", gap,
       "veskbx.dat entry 1 U+554A (啊): the record does not follow the one before"},
      {"bytes after the records", good + "x", "veskbx.dat: bytes after the last record"},
      {"no character", StrokeFileBytes({}), "veskbx.dat: no character"},
      {"a damaged record", good.substr(0, good.size() - 1),
       "veskbx.dat entry 2 U+597D (好): Read beyond end of file"},
  };
  // Dropping the last byte makes reading the last record run past the end, and the reader's own
  // words follow the entry's name.
  for (const auto& [what, bytes, error] : cases)
    EXPECT_EQ(ErrorOf([&] { CheckStrokeFile(bytes); }), error) << what;
}

}  // namespace
