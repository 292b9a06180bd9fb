// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke by stroke comparison on shapes already in their frame: the order of the strokes does
// not count, and joins, splits and strokes left over cost what they should.
#include "handwriting/stroke_matching.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

StrokeShape Line(StrokePoint from, StrokePoint to) {
  StrokeShape shape;
  for (int k = 0; k < kStrokePoints; ++k) {
    const float t = static_cast<float>(k) / (kStrokePoints - 1);
    shape.x[k] = from.x + t * (to.x - from.x);
    shape.y[k] = from.y + t * (to.y - from.y);
  }
  return shape;
}

// 口 in its frame: down on the left, across and down on the right (two strokes here, as a join
// would make them), across at the bottom; and 十.
const std::vector<StrokeShape> kMouth = {Line({-1, -1}, {-1, 1}), Line({-1, -1}, {1, -1}),
                                         Line({1, -1}, {1, 1}), Line({-1, 1}, {1, 1})};
const std::vector<StrokeShape> kCross = {Line({-1.5f, 0}, {1.5f, 0}), Line({0, -1.5f}, {0, 1.5f})};

float Cost(const std::vector<StrokeShape>& written, const std::vector<StrokeShape>& model) {
  return MatchCost(WrittenStrokes(written), model);
}

TEST(StrokeMatchingTest, TheSameStrokesInAnyOrderCostNothing) {
  EXPECT_NEAR(Cost(kMouth, kMouth), 0, 1e-5);
  std::vector<StrokeShape> shuffled = kMouth;
  std::reverse(shuffled.begin(), shuffled.end());
  EXPECT_NEAR(Cost(shuffled, kMouth), 0, 1e-5);
  EXPECT_GT(Cost(kCross, kMouth), 1);
}

TEST(StrokeMatchingTest, JoinedAndSplitStrokesCostLittleAndLeftoversMuch) {
  // Strokes 2 and 3 in one movement, across and then down: a written stroke for two model ones.
  StrokeShape turn;
  for (int k = 0; k < kStrokePoints; ++k) {
    const float t = 2.0f * k / (kStrokePoints - 1);
    turn.x[k] = t <= 1 ? -1 + 2 * t : 1;
    turn.y[k] = t <= 1 ? -1 : -1 + 2 * (t - 1);
  }
  const std::vector<StrokeShape> joined = {kMouth[0], turn, kMouth[3]};
  const float joinedCost = Cost(joined, kMouth);
  EXPECT_LT(joinedCost, 0.5f);
  // The other way round: the model has the turn as one stroke, the hand wrote it as two.
  EXPECT_LT(Cost(kMouth, joined), 0.5f);
  // A stroke left out, or one too many, costs more than any of those.
  const std::vector<StrokeShape> missing = {kMouth[0], kMouth[1], kMouth[2]};
  EXPECT_GT(Cost(missing, kMouth), 2 * joinedCost);
  std::vector<StrokeShape> extra = kMouth;
  extra.push_back(Line({0, 0}, {0.1f, 0.1f}));
  EXPECT_GT(Cost(extra, kMouth), 2 * joinedCost);
}

}  // namespace
