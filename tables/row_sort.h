// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sorting a range of grid rows by one column, as numbers or as text.
#pragma once

#include "tables/grid.h"

// Sorts rows firstRow..lastRow in ascending order of the cells in sortColumn, moving whole rows.
// The descriptor cell (current column, row 0) chooses the comparison: numbers when it begins
// with "N", text (by unsigned bytes) otherwise.
void SortGridRows(Grid& grid, int firstRow, int lastRow, int sortColumn);
