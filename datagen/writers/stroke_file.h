// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke file (veskbx.dat): an index sorted by GBK code and a record per character, laid out
// as strokes/stroke_file_format.h says.
#pragma once

#include <string>

#include "datagen/model/stroke_order.h"

// Points are written to the nearest quarter unit. Fails with DatagenError naming the character
// when a point lies far outside the grid, or a character, stroke or outline has more parts than
// the layout can count.
std::string StrokeFileBytes(const StrokesByCode& characters);
