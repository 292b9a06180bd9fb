// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The path data of an SVG outline, as far as the stroke data uses it: absolute M, L, Q, C and Z,
// numbers separated by blanks or commas, a command letter repeating for further numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "strokes/character_strokes.h"

// The elements in the path's own coordinates. Fails with DatagenError naming `where` for any
// other command, a number missing or a path that does not open with M.
std::vector<OutlineElement> ParseSvgPath(std::string_view path, const std::string& where);
