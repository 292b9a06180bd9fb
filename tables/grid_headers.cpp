// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/grid_headers.h"

namespace {

// A cell of blanks, as a typed table writes for an empty field, says nothing either.
bool HoldsText(const Text& text) { return text.find_first_not_of(' ') != Text::npos; }

}  // namespace

std::vector<int> ColumnHeaderRows(const Grid& grid, int col) {
  std::vector<int> rows;
  for (int row = grid.FixedRows() - 1; row >= 0; --row) {
    if (HoldsText(grid.Cell(col, row))) rows.push_back(row);
  }
  return rows;
}

std::vector<int> RowHeaderCols(const Grid& grid, int row) {
  std::vector<int> cols;
  for (int col = grid.FixedCols() - 1; col >= 0; --col) {
    if (!grid.ColHidden(col) && HoldsText(grid.Cell(col, row))) cols.push_back(col);
  }
  return cols;
}
