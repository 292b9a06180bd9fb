// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The geometry the recognizer compares shapes with: points spread evenly along a stroke, and the
// frame that puts any writing, large or small, anywhere, into one common size.
#pragma once

#include <span>

#include "handwriting/drawing.h"

// Fills `out` with points spread evenly along the line by length, its first and last points
// included (`out` holds two or more). A line without length gives its first point throughout.
void Resample(Polyline line, std::span<StrokePoint> out);

// Where the ink of a shape lies and how far it spreads: its centre of mass and its spread along
// each axis, the ink weighed by its length. A shape is mapped into units of its spread, so that
// its size and place on the pad do not matter.
//
// Each axis's unit is the geometric mean of its own spread and the wider axis's, so that a shape
// written squeezed or stretched comes out nearer its true proportions while a flat one (一, 二,
// 皿) stays flat rather than being blown up to a square.
struct ShapeFrame {
  StrokePoint centre;
  float unitX = 1;
  float unitY = 1;

  StrokePoint Map(StrokePoint point) const {
    return {(point.x - centre.x) / unitX, (point.y - centre.y) / unitY};
  }
};

ShapeFrame FrameOf(std::span<const Polyline> strokes);
