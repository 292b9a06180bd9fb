// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "grid_support.h"
#include "platform/string_list.h"
#include "tables/table_loader.h"

namespace {

StringList Lines(std::string_view text) {
  StringList lines;
  lines.SetText(text);
  return lines;
}

// StringGrid2 as designed: 5 x 5, one fixed column, one fixed row.
Grid VariantGrid() {
  return Grid(Grid::Design{.colCount = 5, .rowCount = 5, .fixedCols = 1, .fixedRows = 1});
}

}  // namespace

TEST(LinesToGridTest, CommaLines) {
  Grid grid = VariantGrid();
  // Kind 'D' splits at commas. The first line fills row 0 with descriptors and the second fills
  // row 1 with titles. Each later line becomes a record, numbered from 1 in column 0.
  LinesToGrid('D', Lines("C2,C2,N2.1\nA,B,N\nx,y,1\nz\n"), grid);
  EXPECT_EQ(Shown(grid), (Cells{{"", "C2", "C2", "N2.1"},
                                {"", "A", "B", "N"},
                                {"1", "x", "y", "1"},
                                {"2", "z", "y", "1"}}));  // the buffer is never cleared
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  // Loading raises the fixed rows to two, so the descriptors and the titles both stay fixed.
  EXPECT_EQ(grid.FixedRows(), 2);
}

TEST(LinesToGridTest, FixedWidthLinesAndTheTitleLineSetsTheColumns) {
  Grid grid = VariantGrid();
  // Three titles give three data columns; the third has no descriptor of its own, so its width
  // comes from whatever the grid held there: here "", which does not convert.
  EXPECT_EQ(ErrorOf([&] { LinesToGrid('S', Lines("C2 C3\nA B C\nab|cde|\n"), grid); }),
            "'' is not a valid integer value");
  // The column count, three titles plus the number column, is set before the width conversion
  // fails.
  EXPECT_EQ(grid.ColCount(), 4);

  Grid fitting = VariantGrid();
  // Widths 2 and 3 slice the record, with one separator byte between fields; the short line "x"
  // leaves the second field empty.
  LinesToGrid('S', Lines("C2 C3\nA B\nab|cde|\nx\n"), fitting);
  EXPECT_EQ(Shown(fitting),
            (Cells{{"", "C2", "C3"}, {"", "A", "B"}, {"1", "ab", "cde"}, {"2", "x", ""}}));
}

TEST(LinesToGridTest, OnlyNHasDecimals) {
  Grid grid = VariantGrid();
  EXPECT_EQ(ErrorOf([&] { LinesToGrid('D', Lines("C1,M8.0\nA,B\nx,y"), grid); }),
            "'8.0' is not a valid integer value");
  // After the failure only the two header rows remain.
  EXPECT_EQ(Shown(grid), (Cells{{"", "C1", "M8.0"}, {"", "A", "B"}}));
}

TEST(LinesToGridTest, UnknownKindChangesNothing) {
  Grid grid = VariantGrid();
  grid.SetCell(2, 3, "kept");
  const Cells before = Shown(grid);
  LinesToGrid('T', Lines("C1\nA\nx"), grid);
  EXPECT_EQ(Shown(grid), before);
  EXPECT_EQ(grid.RowCount(), 5);
}

TEST(LinesToGridTest, FewerThanTwoLinesFailWithTheMissingIndex) {
  Grid grid = VariantGrid();
  // The index in the message is the first line the list lacks. The descriptor line read before
  // that failure stays in row 0.
  EXPECT_EQ(ErrorOf([&] { LinesToGrid('D', Lines(""), grid); }), "List index out of bounds (0)");
  EXPECT_EQ(ErrorOf([&] { LinesToGrid('D', Lines("C1"), grid); }), "List index out of bounds (1)");
  EXPECT_EQ(grid.Cell(1, 0), "C1");
}

TEST(LinesToGridTest, HeaderLinesAloneGiveNoRecordAndNoSelection) {
  Grid grid = VariantGrid();
  LinesToGrid('D', Lines("C1,C1\nA,B\n"), grid);
  // With no record, the fixed rows stay at one, below the row count of two.
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Cell(2, 1), "B");
}

TEST(LinesToGridTest, MoreThan31PiecesStopAtTheBuffer) {
  Text descriptors = "C1";
  for (int k = 0; k < 40; ++k)
    descriptors += ",C1";
  Grid grid = VariantGrid();
  LinesToGrid('D', Lines(descriptors + "\n" + descriptors + "\n" + descriptors), grid);
  // Forty-one descriptors yield 31 shown pieces plus the number column; column 32 gets nothing.
  EXPECT_EQ(grid.ColCount(), 32);
  EXPECT_EQ(grid.Cell(31, 2), "C1");
  EXPECT_EQ(grid.Cell(32, 2), "");
}
