// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text form of a drawing that the recognize tool reads, one drawing a line: its strokes
// separated by ';', each stroke its points separated by spaces, each point "x,y" in whole units
// of a box of 1000 by 1000, y downwards. "100,500 900,500;500,100 500,900" is a cross.
#pragma once

#include <string>
#include <string_view>

#include "handwriting/drawing.h"

inline constexpr int kDrawingBoxSize = 1000;

struct DrawingText {
  Drawing drawing;
  std::string error;  // what is wrong with the line, empty when it reads
};

// A line ending in CR (from a file with CR LF line ends) reads as without it.
DrawingText ParseDrawingText(std::string_view line);
