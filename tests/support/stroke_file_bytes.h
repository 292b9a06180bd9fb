// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stroke files written byte by byte, for the tests of their reader and of what shows them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Little-endian numbers as the file stores them.
std::string U16(int value);
std::string U32(uint32_t value);
// A point in whole units, as the file counts it in quarters.
std::string Point(int x, int y);
// A stroke of the given flags: a median of two points and a closed triangle.
std::string TriangleStroke(char flags = 0);
std::string OneStrokeRecord();
// A file of one character per record, codes as given, index in the given order.
std::string StrokeFileOf(const std::vector<std::pair<uint16_t, std::string>>& characters);
