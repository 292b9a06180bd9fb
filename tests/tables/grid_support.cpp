// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid_support.h"

#include "platform/platform_error.h"

Grid MainGrid() {
  // The fixed counts leave column 1 and row 2 as the first non-fixed cell, which is where the
  // tests expect a fresh grid's current cell to be.
  return Grid(Grid::Design{.colCount = 5,
                           .rowCount = 5,
                           .fixedCols = 1,
                           .fixedRows = 2,
                           .defaultColWidth = 28,
                           .clientWidth = 557,
                           .clientHeight = 589});
}

Cells Shown(const Grid& grid) {
  Cells cells;
  // Rows are read only below RowCount, so texts stored outside the counts never reach the result.
  for (int row = 0; row < grid.RowCount(); ++row)
    cells.push_back(grid.RowTexts(row));
  return cells;
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "none";
}
