// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table loaders: fill a grid with a typed table (row 0 descriptors, row 1 titles, records from
// row 2, row numbers in column 0) read from a file or a list of lines, or with plain comma text.
#pragma once

#include "platform/string_list.h"
#include "platform/text.h"
#include "tables/grid.h"

// Chooses the format by the file name's extension: ".DBF", typed text separated by tabs ("9"),
// commas ("D"), fixed widths ("S") or backquotes ("T"), or else plain comma text.
void LoadTableFile(const Text& fileName, Grid& grid);

// Loads a typed table held as lines: kind 'D' comma-separated, 'S' fixed width; any other kind
// changes nothing.
void LinesToGrid(char kind, const StringList& lines, Grid& grid);

// One line per grid row from row 0, without the typed layout.
void LoadCommaTextTable(const Text& fileName, Grid& grid);
