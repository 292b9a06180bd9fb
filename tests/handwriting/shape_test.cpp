// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/shape.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(ShapeTest, ResampleSpreadsPointsEvenlyByLengthAndKeepsTheEnds) {
  // An L of two legs, 30 and 10 long: five points fall every 10 units, the corner among them.
  const std::vector<StrokePoint> line = {{0, 0}, {30, 0}, {30, 10}};
  std::array<StrokePoint, 5> points;
  Resample(line, points);
  const std::array<StrokePoint, 5> expected = {{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}}};
  for (size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(points[k].x, expected[k].x, 1e-4) << k;
    EXPECT_NEAR(points[k].y, expected[k].y, 1e-4) << k;
  }
  // Points repeated where the pointer rested change nothing.
  const std::vector<StrokePoint> rested = {{0, 0}, {0, 0}, {30, 0}, {30, 0}, {30, 10}};
  std::array<StrokePoint, 5> again;
  Resample(rested, again);
  for (size_t k = 0; k < points.size(); ++k)
    EXPECT_NEAR(again[k].x, points[k].x, 1e-4) << k;

  // A tap, one point or several on one spot, is that point throughout.
  for (const std::vector<StrokePoint>& tap :
       {std::vector<StrokePoint>{{4, 5}}, std::vector<StrokePoint>{{4, 5}, {4, 5}}}) {
    Resample(tap, points);
    for (const StrokePoint& point : points)
      EXPECT_EQ(point, (StrokePoint{4, 5}));
  }
}

std::vector<StrokePoint> Mapped(const std::vector<std::vector<StrokePoint>>& strokes) {
  std::vector<Polyline> lines(strokes.begin(), strokes.end());
  const ShapeFrame frame = FrameOf(lines);
  std::vector<StrokePoint> mapped;
  for (const auto& stroke : strokes) {
    for (StrokePoint point : stroke)
      mapped.push_back(frame.Map(point));
  }
  return mapped;
}

TEST(ShapeTest, TheFrameTakesAwaySizeAndPlace) {
  const std::vector<std::vector<StrokePoint>> cross = {
      {{100, 500}, {900, 500}}, {{500, 100}, {500, 900}}, {{300, 300}, {320, 320}}};
  std::vector<std::vector<StrokePoint>> small = cross;
  for (auto& stroke : small) {
    for (StrokePoint& point : stroke)
      point = {point.x * 0.01f + 7000, point.y * 0.01f - 30};
  }
  const std::vector<StrokePoint> a = Mapped(cross);
  const std::vector<StrokePoint> b = Mapped(small);
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_NEAR(a[k].x, b[k].x, 1e-3) << k;
    EXPECT_NEAR(a[k].y, b[k].y, 1e-3) << k;
  }
}

TEST(ShapeTest, AFlatShapeStaysFlatAndASqueezedOneComesBackPartWay) {
  // 二: two strokes across, far wider than tall.
  const std::vector<StrokePoint> flat =
      Mapped({{{100, 450}, {900, 450}}, {{100, 550}, {900, 550}}});
  const float width = flat[1].x - flat[0].x;
  const float height = flat[2].y - flat[0].y;
  EXPECT_GT(width, 2 * height);
  // A square written at half its width comes out nearer square than half.
  const std::vector<StrokePoint> squeezed = Mapped({{{400, 0}, {600, 0}},
                                                    {{600, 0}, {600, 400}},
                                                    {{600, 400}, {400, 400}},
                                                    {{400, 400}, {400, 0}}});
  const float ratio = (squeezed[1].x - squeezed[0].x) / (squeezed[3].y - squeezed[2].y);
  EXPECT_GT(ratio, 0.6f);
  EXPECT_LT(ratio, 0.8f);
}

TEST(ShapeTest, ADrawingOfTapsAloneHasAFrame) {
  const std::vector<StrokePoint> one = Mapped({{{5, 5}}});
  EXPECT_EQ(one[0], (StrokePoint{0, 0}));
  const std::vector<StrokePoint> two = Mapped({{{0, 0}}, {{10, 0}}});
  EXPECT_LT(two[0].x, 0);
  EXPECT_GT(two[1].x, 0);
  EXPECT_EQ(two[0].y, 0);
}

}  // namespace
