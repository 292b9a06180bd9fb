// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the stroke numbers of a whole character go, so that none covers another: each as near
// its stroke's start as the numbers placed before it leave room for.
#pragma once

#include <vector>

#include "strokes/character_strokes.h"

// The size of a number as drawn, in units of the character's square: a digit's width and the
// line's height. A number of two digits is twice as wide.
struct NumberSize {
  float digitWidth = 0;
  float height = 0;
};

// A number's box: its centre and its size.
struct NumberBox {
  StrokePoint centre;
  float width = 0;
  float height = 0;
};

bool Overlap(const NumberBox& a, const NumberBox& b);

// The box of each stroke's number, in writing order, inside the square. The first choice is
// NumberPlace's, `distance` before the stroke's start; where an earlier number is in the way,
// the nearest free place around the start, then anywhere on the square nearest the start.
std::vector<NumberBox> PlaceNumbers(const CharacterStrokes& character, NumberSize size,
                                    float distance);
