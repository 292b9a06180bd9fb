// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/grid_headers.h"

#include <gtest/gtest.h>

#include "grid_support.h"

namespace {

using Indexes = std::vector<int>;

// Laid out as the qu-wei table: a row above the titles, the titles, and row labels in column 0.
Grid CodeTableGrid() {
  Grid grid = MainGrid();
  grid.SetColCount(4);
  grid.SetRowCount(5);
  for (int col = 0; col < 4; ++col) grid.SetCell(col, 0, "C6");
  grid.SetCell(0, 1, "key");
  grid.SetCell(1, 1, "0");
  grid.SetCell(2, 1, " ");  // a blank title
  grid.SetCell(0, 2, "1600");
  grid.SetCell(0, 3, "1610");
  return grid;
}

}  // namespace

TEST(GridHeadersTest, TheTitleRowHeadsAColumnBeforeTheRowAboveIt) {
  const Grid grid = CodeTableGrid();
  EXPECT_EQ(ColumnHeaderRows(grid, 1), (Indexes{1, 0}));
  EXPECT_EQ(ColumnHeaderRows(grid, 0), (Indexes{1, 0}));  // the view's key heads the row labels
  EXPECT_EQ(ColumnHeaderRows(grid, 2), (Indexes{0}));     // a blank title names nothing
  EXPECT_EQ(RowHeaderCols(grid, 2), (Indexes{0}));
  EXPECT_EQ(RowHeaderCols(grid, 4), Indexes{});  // a row without a label
}

TEST(GridHeadersTest, OnlyFixedCellsHead) {
  Grid grid = CodeTableGrid();
  grid.SetFixedRows(1);
  EXPECT_EQ(ColumnHeaderRows(grid, 1), (Indexes{0}));
  grid.SetFixedCols(0);
  EXPECT_EQ(RowHeaderCols(grid, 2), Indexes{});
}

TEST(GridHeadersTest, AHiddenColumnHeadsNoRowAndTheNearestColumnComesFirst) {
  Grid grid = CodeTableGrid();
  grid.SetFixedCols(2);
  grid.SetCell(1, 2, "near");
  EXPECT_EQ(RowHeaderCols(grid, 2), (Indexes{1, 0}));
  // The index views hide their row numbers in a column one pixel wide.
  grid.SetColWidth(0, Grid::kHiddenColWidth);
  EXPECT_EQ(RowHeaderCols(grid, 2), (Indexes{1}));
  grid.SetColWidth(0, Grid::kHiddenColWidth + 1);
  EXPECT_EQ(RowHeaderCols(grid, 2), (Indexes{1, 0}));
}
