// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The header cells of a grid, as a screen reader names them along with a cell: the fixed rows
// head the columns and the fixed columns head the rows. A header names something only when it
// holds text and shows it, so a column that a view hides heads no row.
#pragma once

#include <vector>

#include "tables/grid.h"

// The rows of the column's header cells that hold text, the one nearest the records first: the
// title row before the row above it.
std::vector<int> ColumnHeaderRows(const Grid& grid, int col);

// The columns of the row's header cells that hold text and show, the nearest first.
std::vector<int> RowHeaderCols(const Grid& grid, int row);
