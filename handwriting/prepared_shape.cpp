// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/prepared_shape.h"

#include <algorithm>
#include <cmath>

#include "handwriting/shape.h"

namespace {

// The square of the direction map, in units of the frame: a shape's ink lies within about two
// units of its centre.
constexpr float kMapSpan = 4.4f;
// Each piece of ink is shared among the four cells nearest its middle, so that a stroke a little
// off its place changes the map a little.
constexpr float kCell = kMapSpan / kDirectionGridSide;
// The map holds the square root of the ink in each cell and direction (which evens out long and
// short strokes) scaled to a byte.
constexpr float kByteScale = 48;

using Counts = std::array<float, kDirectionFeatures>;

template <size_t N>
void ToBytes(const std::array<float, N>& counts, std::array<uint8_t, N>& bytes) {
  // In two plain loops without a branch, which the compiler turns into vector instructions.
  std::array<int, N> rounded;
  for (size_t f = 0; f < N; ++f)
    rounded[f] = static_cast<int>(std::sqrt(counts[f]) * kByteScale + 0.5f);
  for (size_t f = 0; f < N; ++f)
    bytes[f] = static_cast<uint8_t>(rounded[f] > 255 ? 255 : rounded[f]);
}

// Ink in one direction (or two, shared by `towardSecond`) at a point.
void AddInk(Counts& counts, float x, float y, int first, int second, float towardSecond,
            float amount) {
  const float gx = std::clamp((x + kMapSpan / 2) / kCell - 0.5f, 0.0f, kDirectionGridSide - 1.0f);
  const float gy = std::clamp((y + kMapSpan / 2) / kCell - 0.5f, 0.0f, kDirectionGridSide - 1.0f);
  const int x0 = std::min(static_cast<int>(gx), kDirectionGridSide - 2);
  const int y0 = std::min(static_cast<int>(gy), kDirectionGridSide - 2);
  const float fx = gx - x0;
  const float fy = gy - y0;
  const float cells[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  const int offsets[4] = {0, kDirections, kDirectionGridSide * kDirections,
                          (kDirectionGridSide + 1) * kDirections};
  float* base = &counts[(y0 * kDirectionGridSide + x0) * kDirections];
  for (int c = 0; c < 4; ++c) {
    base[offsets[c] + first] += amount * cells[c] * (1 - towardSecond);
    base[offsets[c] + second] += amount * cells[c] * towardSecond;
  }
}

// The direction of (dx, dy) in eighths of a full turn, 0 to 8, from the x axis towards the y
// axis. Within each eighth the arc tangent is approximated to a few thousandths of a radian,
// far finer than the map's directions need, at a fraction of its cost.
float Turn(float dx, float dy) {
  const float ax = std::abs(dx);
  const float ay = std::abs(dy);
  const float ratio = std::min(ax, ay) / std::max(ax, ay);
  // atan(ratio) / (pi / 4), for a ratio from 0 to 1.
  float eighths = ratio * (1 + 0.3477f * (1 - ratio));
  if (ay > ax) eighths = 2 - eighths;
  if (dx < 0) eighths = 4 - eighths;
  if (dy < 0) eighths = 8 - eighths;
  return eighths >= 8 ? 0 : eighths;
}

// A straight piece of ink, its length shared between the two directions nearest its own, put
// where its middle lies. Strokes come in pieces no longer than about a cell (kStrokePoints along
// a stroke across the whole shape), so the middle stands for the whole piece well enough.
void AddSegment(Counts& counts, StrokePoint a, StrokePoint b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return;
  const float turn = Turn(dx, dy);
  const int first = static_cast<int>(turn);
  const int second = first + 1 == kDirections ? 0 : first + 1;
  const float towardSecond = turn - static_cast<float>(first);
  AddInk(counts, a.x + dx / 2, a.y + dy / 2, first, second, towardSecond, length);
}

}  // namespace

template <int N>
void Spread(Polyline line, SpreadPoints<N>& out) {
  std::array<StrokePoint, N> points;
  Resample(line, points);
  for (int k = 0; k < N; ++k) {
    out.x[k] = points[k].x;
    out.y[k] = points[k].y;
  }
}
template void Spread(Polyline, SpreadPoints<kStrokePoints>&);
template void Spread(Polyline, SpreadPoints<2 * kStrokePoints>&);

PreparedShape Prepare(std::span<const Polyline> strokes) {
  const ShapeFrame frame = FrameOf(strokes);
  PreparedShape shape;
  shape.strokes.resize(strokes.size());
  Counts counts{};
  for (size_t k = 0; k < strokes.size(); ++k) {
    if (strokes[k].empty()) continue;
    // Spread along the stroke as written, then mapped: the frame only moves and scales.
    StrokeShape& spread = shape.strokes[k];
    Spread(strokes[k], spread);
    for (int p = 0; p < kStrokePoints; ++p) {
      const StrokePoint mapped = frame.Map({spread.x[p], spread.y[p]});
      spread.x[p] = mapped.x;
      spread.y[p] = mapped.y;
    }
    for (int p = 1; p < kStrokePoints; ++p) {
      AddSegment(counts, {spread.x[p - 1], spread.y[p - 1]}, {spread.x[p], spread.y[p]});
    }
  }
  ToBytes(counts, shape.directions);
  std::array<float, kOverviewFeatures> overview{};
  for (int y = 0; y < kDirectionGridSide; ++y) {
    for (int x = 0; x < kDirectionGridSide; ++x) {
      const float* cell = &counts[(y * kDirectionGridSide + x) * kDirections];
      float* into = &overview[(y / 2 * kOverviewGridSide + x / 2) * kDirections];
      for (int d = 0; d < kDirections; ++d)
        into[d] += cell[d] / 4;
    }
  }
  ToBytes(overview, shape.overview);
  return shape;
}
