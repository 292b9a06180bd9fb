// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fine comparison of a drawing with one character: every written stroke is paired with the
// model stroke it looks most like, in whatever order they were written, and what is left over on
// either side costs a fixed amount. Hands join two strokes in one movement and write one stroke as
// two, so a written stroke may also pair with two consecutive model strokes joined, and two
// consecutive written strokes with one model stroke.
#pragma once

#include <span>
#include <vector>

#include "handwriting/prepared_shape.h"

// Only the first this many written strokes are compared: more than any character has.
inline constexpr size_t kMostWrittenStrokes = 64;

using DoubleStrokeShape = SpreadPoints<2 * kStrokePoints>;

// The written strokes with what pairing them needs beyond their shapes, made once per drawing.
struct WrittenStrokes {
  explicit WrittenStrokes(std::span<const StrokeShape> strokes);

  std::span<const StrokeShape> single;
  std::vector<DoubleStrokeShape> doubled;  // each stroke with twice the points
  std::vector<StrokeShape> joined;         // joined[i]: strokes i and i + 1 as one
};

// What it costs to read the drawing as the model's strokes: near 0 for a close likeness.
float MatchCost(const WrittenStrokes& written, std::span<const StrokeShape> model);
