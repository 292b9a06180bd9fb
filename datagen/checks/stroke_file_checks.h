// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the stroke file and the median file, checked with the dictionary's own readers.
#pragma once

#include <string_view>

// Every entry reads, the index is sorted and leads to records that follow one another to the end
// of the file, and every point of an outline or a median lies on the grid.
void CheckStrokeFile(std::string_view bytes);

// The file reads whole and holds a character at least.
void CheckMedianFile(std::string_view bytes);
