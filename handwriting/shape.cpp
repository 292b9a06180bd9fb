// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The narrowest an axis's spread may count, as a part of the wider one: a single straight
// stroke has no spread across itself at all.
constexpr float kLeastSpread = 0.05f;
// A stroke shorter than this part of the shape's extent counts as a dot of that length at its
// middle: a tap of the pen leaves ink too.
constexpr float kDotLength = 0.05f;

float Distance(StrokePoint a, StrokePoint b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The mass of some ink and its first and second moments about an origin near its middle, which
// keeps them small enough for floats.
struct Moments {
  float mass = 0;
  float x = 0;
  float y = 0;
  float xx = 0;
  float yy = 0;

  // A straight piece of ink from a to b, its mass spread evenly along it.
  void AddSegment(StrokePoint a, StrokePoint b, float length) {
    mass += length;
    x += length * (a.x + b.x) / 2;
    y += length * (a.y + b.y) / 2;
    xx += length * (a.x * a.x + a.x * b.x + b.x * b.x) / 3;
    yy += length * (a.y * a.y + a.y * b.y + b.y * b.y) / 3;
  }
  void Add(const Moments& other) {
    mass += other.mass;
    x += other.x;
    y += other.y;
    xx += other.xx;
    yy += other.yy;
  }
};

}  // namespace

void Resample(Polyline line, std::span<StrokePoint> out) {
  if (line.empty()) return;
  // The length of the line up to each of its points.
  thread_local std::vector<float> along;
  along.resize(line.size());
  along[0] = 0;
  for (size_t k = 1; k < line.size(); ++k)
    along[k] = along[k - 1] + Distance(line[k - 1], line[k]);
  const float length = along.back();
  const size_t count = out.size();
  if (!(length > 0)) {
    std::fill(out.begin(), out.end(), line.front());
    return;
  }
  const float step = length / static_cast<float>(count - 1);
  size_t segment = 1;
  out[0] = line.front();
  for (size_t k = 1; k + 1 < count; ++k) {
    const float at = step * static_cast<float>(k);
    while (along[segment] < at && segment + 1 < line.size())
      ++segment;
    const float piece = along[segment] - along[segment - 1];
    const float t = piece > 0 ? std::clamp((at - along[segment - 1]) / piece, 0.0f, 1.0f) : 0;
    const StrokePoint a = line[segment - 1];
    const StrokePoint b = line[segment];
    out[k] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  }
  out[count - 1] = line.back();
}

ShapeFrame FrameOf(std::span<const Polyline> strokes) {
  float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (Polyline stroke : strokes) {
    for (StrokePoint point : stroke) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
  }
  if (!(left <= right)) return {};
  const float extent = std::max(right - left, bottom - top);
  if (!(extent > 0)) return {{left, top}, 1, 1};

  const StrokePoint origin{(left + right) / 2, (top + bottom) / 2};
  const auto relative = [origin](StrokePoint point) {
    return StrokePoint{point.x - origin.x, point.y - origin.y};
  };
  const float dot = kDotLength * extent;
  Moments moments;
  for (Polyline stroke : strokes) {
    if (stroke.empty()) continue;
    Moments own;
    for (size_t k = 1; k < stroke.size(); ++k) {
      own.AddSegment(relative(stroke[k - 1]), relative(stroke[k]),
                     Distance(stroke[k - 1], stroke[k]));
    }
    if (own.mass < dot) {
      own = {};
      const StrokePoint middle = relative(stroke[stroke.size() / 2]);
      own.AddSegment(middle, middle, dot);
    }
    moments.Add(own);
  }
  const float centreX = moments.x / moments.mass;
  const float centreY = moments.y / moments.mass;
  const float spreadX = std::sqrt(std::max(0.0f, moments.xx / moments.mass - centreX * centreX));
  const float spreadY = std::sqrt(std::max(0.0f, moments.yy / moments.mass - centreY * centreY));
  const float wider = std::max({spreadX, spreadY, dot});
  auto unit = [wider](float spread) {
    return std::sqrt(std::max(spread, kLeastSpread * wider) * wider);
  };
  return {{origin.x + centreX, origin.y + centreY}, unit(spreadX), unit(spreadY)};
}
