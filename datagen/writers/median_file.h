// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The median file (vesksx.dat): the stroke medians of every character of the stroke data, GBK or
// not, for the handwriting recognizer, laid out as strokes/median_file_format.h says.
#pragma once

#include <map>
#include <string>

#include "strokes/character_strokes.h"

// Points go to the nearest step. Fails with DatagenError naming the character when a point lies
// off the grid, or a character or stroke has more parts than the layout can count.
std::string MedianFileBytes(const std::map<char32_t, CharacterStrokes>& characters);
