// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/number_places.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "strokes/stroke_file_format.h"
#include "strokes/stroke_order.h"

namespace {

// The places tried around a stroke's start: rings a little further out each time, each ring in
// this many directions, the first choice's direction first and then those nearest to it.
constexpr int kRings = 5;
constexpr float kRingStep = 0.75f;  // of a number's height
constexpr int kDirections = 16;

int Digits(size_t number) {
  int digits = 1;
  while (number >= 10) {
    number /= 10;
    ++digits;
  }
  return digits;
}

// The box moved into the square as little as it takes.
NumberBox Inside(NumberBox box) {
  box.centre.x = std::clamp(box.centre.x, box.width / 2,
                            std::max(box.width / 2, kStrokeGridSize - box.width / 2));
  box.centre.y = std::clamp(box.centre.y, box.height / 2,
                            std::max(box.height / 2, kStrokeGridSize - box.height / 2));
  return box;
}

bool Free(const NumberBox& box, const std::vector<NumberBox>& placed) {
  return std::none_of(placed.begin(), placed.end(),
                      [&](const NumberBox& other) { return Overlap(box, other); });
}

float DistanceSquared(StrokePoint a, StrokePoint b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The places around `start`, nearest the first choice first.
std::vector<StrokePoint> AroundTheStart(StrokePoint start, StrokePoint firstChoice, float distance,
                                        float height) {
  const float away = std::atan2(firstChoice.y - start.y, firstChoice.x - start.x);
  std::vector<StrokePoint> places;
  for (int ring = 0; ring < kRings; ++ring) {
    const float radius = distance + ring * kRingStep * height;
    for (int turn = 0; turn < kDirections; ++turn) {
      // 0, +1, -1, +2, -2 ... steps of the circle away from the first choice's direction.
      const int step = (turn + 1) / 2 * (turn % 2 ? 1 : -1);
      const float angle = away + step * 2 * std::numbers::pi_v<float> / kDirections;
      places.push_back({start.x + radius * std::cos(angle), start.y + radius * std::sin(angle)});
    }
  }
  return places;
}

// Every place of the square on a grid of half a number's size, nearest `start` first.
std::vector<StrokePoint> AnywhereOnTheSquare(StrokePoint start, float width, float height) {
  std::vector<StrokePoint> places;
  const float stepX = std::max(width / 2, 1.0f);
  const float stepY = std::max(height / 2, 1.0f);
  for (float y = height / 2; y <= kStrokeGridSize - height / 2; y += stepY) {
    for (float x = width / 2; x <= kStrokeGridSize - width / 2; x += stepX)
      places.push_back({x, y});
  }
  std::stable_sort(places.begin(), places.end(), [&](StrokePoint a, StrokePoint b) {
    return DistanceSquared(a, start) < DistanceSquared(b, start);
  });
  return places;
}

}  // namespace

bool Overlap(const NumberBox& a, const NumberBox& b) {
  return std::abs(a.centre.x - b.centre.x) * 2 < a.width + b.width &&
         std::abs(a.centre.y - b.centre.y) * 2 < a.height + b.height;
}

std::vector<NumberBox> PlaceNumbers(const CharacterStrokes& character, NumberSize size,
                                    float distance) {
  std::vector<NumberBox> placed;
  for (size_t k = 0; k < character.strokes.size(); ++k) {
    const std::vector<StrokePoint>& median = character.strokes[k].median;
    const float width = Digits(k + 1) * size.digitWidth;
    const StrokePoint start = median.empty() ? StrokePoint{} : median.front();
    const StrokePoint firstChoice = NumberPlace(median, distance);
    // Places the number at `centre` when nothing placed before is in the way there.
    auto placeIfFree = [&](StrokePoint centre) {
      const NumberBox box = Inside({centre, width, size.height});
      if (!Free(box, placed)) return false;
      placed.push_back(box);
      return true;
    };
    if (placeIfFree(firstChoice)) continue;
    const std::vector<StrokePoint> around =
        AroundTheStart(start, firstChoice, distance, size.height);
    if (std::any_of(around.begin(), around.end(), placeIfFree)) continue;
    const std::vector<StrokePoint> anywhere = AnywhereOnTheSquare(start, width, size.height);
    if (std::any_of(anywhere.begin(), anywhere.end(), placeIfFree)) continue;
    // Numbers too large for the square to hold them all apart: the first choice all the same.
    placed.push_back(Inside({firstChoice, width, size.height}));
  }
  return placed;
}
