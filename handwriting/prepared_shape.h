// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A shape made ready for comparing, the same way for a hand's drawing and for a character's
// medians: mapped into its frame (shape.h), each stroke as a fixed number of points spread along
// it, and a map of the directions its ink takes in each part of its square, which does not care
// in what order or in how many strokes the ink was laid.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "handwriting/drawing.h"

inline constexpr int kStrokePoints = 8;
inline constexpr int kDirectionGridSide = 8;
inline constexpr int kDirections = 8;
inline constexpr int kDirectionFeatures = kDirectionGridSide * kDirectionGridSide * kDirections;
// The same map with each two by two cells as one, for a first look over every character.
inline constexpr int kOverviewGridSide = kDirectionGridSide / 2;
inline constexpr int kOverviewFeatures = kOverviewGridSide * kOverviewGridSide * kDirections;

// A stroke as `N` points spread evenly along it, the xs apart from the ys so that comparing two
// runs over plain arrays.
template <int N>
struct SpreadPoints {
  std::array<float, N> x;
  std::array<float, N> y;
};
using StrokeShape = SpreadPoints<kStrokePoints>;

using DirectionMap = std::array<uint8_t, kDirectionFeatures>;
using DirectionOverview = std::array<uint8_t, kOverviewFeatures>;

struct PreparedShape {
  std::vector<StrokeShape> strokes;  // in the order written
  DirectionMap directions{};
  DirectionOverview overview{};
};

PreparedShape Prepare(std::span<const Polyline> strokes);

// Fills `out` with points spread evenly along the line (shape.h's Resample).
template <int N>
void Spread(Polyline line, SpreadPoints<N>& out);

// How far apart two direction maps, or two overviews, are: 0 for the same ink.
template <size_t N>
int DirectionDistance(const std::array<uint8_t, N>& a, const std::array<uint8_t, N>& b) {
  int distance = 0;
  for (size_t f = 0; f < N; ++f)
    distance += std::abs(a[f] - b[f]);
  return distance;
}
