// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing the stroke numbers of a whole character: each before its stroke's start where there is
// room, and never one over another, on made-up strokes and on every character of the generated
// stroke file.
#include "strokes/number_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "platform/gbk.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"
#include "strokes/stroke_order.h"

namespace {

CharacterStrokes FromMedians(const std::vector<std::vector<StrokePoint>>& medians) {
  CharacterStrokes character;
  for (const auto& median : medians)
    character.strokes.push_back({{}, median, false});
  return character;
}

// The two numbers' boxes that overlap, or none; and whether every box lies inside the square.
std::string Faults(const std::vector<NumberBox>& boxes) {
  for (size_t a = 0; a < boxes.size(); ++a) {
    const NumberBox& box = boxes[a];
    if (box.centre.x - box.width / 2 < 0 || box.centre.x + box.width / 2 > kStrokeGridSize ||
        box.centre.y - box.height / 2 < 0 || box.centre.y + box.height / 2 > kStrokeGridSize) {
      return "number " + std::to_string(a + 1) + " leaves the square";
    }
    for (size_t b = 0; b < a; ++b) {
      if (Overlap(boxes[a], boxes[b]))
        return "numbers " + std::to_string(b + 1) + " and " + std::to_string(a + 1) + " overlap";
    }
  }
  return {};
}

TEST(PlaceNumbersTest, AFreeFirstChoiceIsKept) {
  const CharacterStrokes character =
      FromMedians({{{100, 100}, {100, 300}}, {{400, 500}, {900, 500}}});
  const std::vector<NumberBox> boxes = PlaceNumbers(character, {30, 40}, 36);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].centre, NumberPlace(character.strokes[0].median, 36));
  EXPECT_EQ(boxes[1].centre, NumberPlace(character.strokes[1].median, 36));
  EXPECT_EQ(boxes[0].width, 30);
  EXPECT_EQ(boxes[0].height, 40);
}

TEST(PlaceNumbersTest, NumbersThatWouldMeetMoveApartAndStayNearTheirStarts) {
  // Strokes 14 and 16 of 纛 start close together, their numbers wide: once they ran into "1416".
  std::vector<std::vector<StrokePoint>> medians;
  for (int k = 0; k < 16; ++k)
    medians.push_back({{500, 500}, {500.0f + k, 900}});
  const CharacterStrokes character = FromMedians(medians);
  const std::vector<NumberBox> boxes = PlaceNumbers(character, {30, 40}, 36);
  EXPECT_EQ(Faults(boxes), "");
  for (size_t k = 0; k < boxes.size(); ++k) {
    EXPECT_LT(std::hypot(boxes[k].centre.x - 500, boxes[k].centre.y - 500), 250) << k + 1;
  }
  // A start on the square's edge keeps its number inside.
  const std::vector<NumberBox> edge =
      PlaceNumbers(FromMedians({{{0, 0}, {0, 500}}, {{1024, 1024}, {500, 1024}}}), {30, 40}, 36);
  EXPECT_EQ(Faults(edge), "");
}

TEST(PlaceNumbersTest, EvenThirtyNumbersFromOnePointFindRoom) {
  std::vector<std::vector<StrokePoint>> medians(30, {{512, 512}, {600, 600}});
  EXPECT_EQ(Faults(PlaceNumbers(FromMedians(medians), {60, 80}, 36)), "");
}

// The stroke-order window draws numbers of 17 pixels on a square of 336 at its design size, and
// on one of 156 at its smallest: the second is the denser.
TEST(PlaceNumbersTest, NoNumberOverlapsAnotherInAnyCharacterOfTheStrokeFile) {
  const Text bytes = ReadWholeFile(
      (std::filesystem::path(VESKORA_DATA_DIR) / std::string(kStrokeFileName)).string());
  StrokeFile file(BytesInMemory(bytes));
  ASSERT_GT(file.Count(), 9000u);
  for (const float pixelsPerSquare : {336.0f, 156.0f}) {
    const float unitsPerPixel = kStrokeGridSize / pixelsPerSquare;
    const NumberSize size{14 * unitsPerPixel, 15 * unitsPerPixel};
    for (uint32_t number = 0; number < file.Count(); ++number) {
      const StrokeIndexEntry entry = file.Entry(number);
      const std::string faults = Faults(PlaceNumbers(file.Read(entry), size, 36));
      const Text character{static_cast<char>(entry.code >> 8), static_cast<char>(entry.code)};
      ASSERT_EQ(faults, "") << GbkToUtf8(character) << " at " << pixelsPerSquare << " pixels";
    }
  }
}

}  // namespace
