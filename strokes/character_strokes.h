// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strokes of one character as the stroke-order view draws them: each stroke's outline, its
// median line (the way the brush moves, first point first) and whether it belongs to the
// radical. Coordinates are units of a 1024-unit square, x to the right and y downwards.
#pragma once

#include <array>
#include <vector>

struct StrokePoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const StrokePoint&, const StrokePoint&) = default;
};

// One element of an outline, as an SVG path writes it: 'M' moves, 'L' draws a line, 'Q' a
// quadratic and 'C' a cubic curve (control points first, end point last), 'Z' closes.
struct OutlineElement {
  char kind = 'Z';
  std::array<StrokePoint, 3> points{};  // the first PointsOfOutlineElement(kind) are used
  friend bool operator==(const OutlineElement&, const OutlineElement&) = default;
};

struct Stroke {
  std::vector<OutlineElement> outline;
  std::vector<StrokePoint> median;
  bool inRadical = false;
  friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct CharacterStrokes {
  std::vector<Stroke> strokes;  // in writing order
  friend bool operator==(const CharacterStrokes&, const CharacterStrokes&) = default;
};

// How many points an element of that kind has, or -1 for a kind outlines do not use.
constexpr int PointsOfOutlineElement(char kind) {
  switch (kind) {
    case 'M':
    case 'L':
      return 1;
    case 'Q':
      return 2;
    case 'C':
      return 3;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}
