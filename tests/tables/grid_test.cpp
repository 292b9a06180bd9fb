// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/grid.h"

#include <gtest/gtest.h>

#include "grid_support.h"

TEST(GridTest, TextsAreStoredApartFromTheCounts) {
  Grid grid = MainGrid();
  // Reading an unwritten cell, or one at a negative index, gives the empty text; only writing
  // checks the index, as the last expectation shows.
  EXPECT_EQ(grid.Cell(0, 1), "");
  EXPECT_EQ(grid.Cell(-1, 7), "");
  grid.SetCell(20, 30, "far");  // outside the counts
  EXPECT_EQ(grid.Cell(20, 30), "far");

  // The shrink to 11 hides columns 11 to 16, and the growth to 17 shows them again, with their
  // texts kept in between.
  grid.SetColCount(17);
  for (int c = 0; c < 17; ++c) grid.SetCell(c, 2, "c" + std::to_string(c));
  grid.SetColCount(11);
  grid.SetColCount(17);
  EXPECT_EQ(grid.Cell(16, 2), "c16");  // shows again unless rewritten
  EXPECT_EQ(ErrorOf([&] { grid.SetCell(-1, 0, "x"); }), "Grid index out of range");
}

TEST(GridTest, ShrinkingTheRowsLowersTheFixedRowsForGood) {
  Grid grid = MainGrid();
  grid.SetRowCount(100);
  grid.SetRow(50);
  // Two rows cannot keep two fixed rows, because the fixed count must stay below the row count. It
  // drops to 1, and the current cell moves to the first non-fixed cell, (1, 1).
  grid.SetRowCount(2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRowCount(100);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(GridTest, CountsBelowOneCountAsOne) {
  Grid grid = MainGrid();
  grid.SetColCount(0);
  grid.SetRowCount(-5);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 1);
  // With one column and one row, the only fixed count below the count is 0.
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(grid.FixedRows(), 0);
}

TEST(GridTest, SettingFixedRows) {
  Grid grid = MainGrid();
  grid.SetRowCount(2);  // one fixed row now
  EXPECT_EQ(ErrorOf([&] { grid.SetFixedRows(2); }), "Fixed row count must be less than row count");
  EXPECT_EQ(grid.FixedRows(), 1);
  // A negative value fails with the index message, not the count message.
  EXPECT_EQ(ErrorOf([&] { grid.SetFixedRows(-1); }), "Grid index out of range");
  EXPECT_EQ(ErrorOf([&] { grid.SetFixedCols(5); }),
            "Fixed column count must be less than column count");

  // A change that succeeds puts the current cell at the first non-fixed cell, here column 1 and
  // row 2.
  grid.SetRowCount(3);
  grid.SetFixedRows(2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
}

TEST(GridTest, SettingTheSameFixedRowsMovesNothing) {
  Grid grid = MainGrid();
  grid.SetRowCount(722);
  grid.SetTopLeft(1, 300);
  grid.SetRow(310);
  grid.SetCol(3);
  // Two is already the fixed row count, so this call leaves the current cell and the scroll
  // position where they were.
  grid.SetFixedRows(2);
  EXPECT_EQ(grid.Row(), 310);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.TopRow(), 300);

  grid.SetFixedRows(1);  // a new value sends both to the top-left corner
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(grid.Col(), 1);
}

TEST(GridTest, DefaultWidthDropsSingleWidths) {
  Grid grid = MainGrid();
  grid.SetColWidth(0, 64);
  // Setting the default width discards the width set for column 0 before it; only widths set
  // afterwards differ from the default.
  grid.SetDefaultColWidth(44);
  EXPECT_EQ(grid.ColWidth(0), 44);
  grid.SetColWidth(0, 64);
  EXPECT_EQ(grid.ColWidth(0), 64);
  EXPECT_EQ(grid.ColWidth(1), 44);

  grid.SetColCount(11);
  EXPECT_EQ(grid.ColWidth(0), 64);  // widths survive a change of the column count
  EXPECT_EQ(grid.ColWidth(10), 44);
  EXPECT_EQ(ErrorOf([&] { grid.SetColWidth(11, 5); }), "Grid index out of range");
}

TEST(GridTest, CurrentCell) {
  Grid grid = MainGrid();
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  grid.SetCol(0);  // a fixed cell can be made current this way
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(ErrorOf([&] { grid.SetRow(5); }), "Grid index out of range");
  grid.SetColCount(17);
  grid.SetCol(16);
  grid.SetColCount(11);
  EXPECT_EQ(grid.Col(), 10);  // moved into range
}

TEST(GridTest, ClicksAndKeysMoveTheCurrentCellAmongTheNonFixedCells) {
  Grid grid = MainGrid();  // 5 x 5, one fixed column, two fixed rows
  // Clicks on non-fixed cells move the current cell. The loop checks that fixed cells and
  // coordinates outside 0 to 4 leave it at (3, 4).
  grid.Click(3, 4);
  EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(3, 4));
  for (auto [col, row] : {std::pair{0, 3}, {2, 1}, {5, 3}, {2, 5}, {-1, -1}}) {
    grid.Click(col, row);  // a fixed cell, or outside the cells
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(3, 4)) << col << "," << row;
  }
  // Targets are clamped into the non-fixed cells: column -7 goes to 1 and row 9 to the last row,
  // 4. Later, row 0 goes to the first non-fixed row, 2.
  grid.MoveCurrentTowards(-7, 9);
  EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, 4));
  grid.MoveCurrentTowards(2, 0);
  EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(2, 2));
}

TEST(GridTest, CurrentCellScrollsIntoViewAndCountsLimitTheScroll) {
  Grid grid = MainGrid();  // 589 pixels show two fixed rows and 21 more
  grid.SetRowCount(722);
  // Row 100 becomes the last of the 21 scrolled rows shown, so the top row is 100 - 21 + 1 = 80.
  grid.SetRow(100);
  EXPECT_EQ(grid.TopRow(), 80);
  grid.SetRow(10);
  EXPECT_EQ(grid.TopRow(), 10);
  // The top row is clamped so that the last page stays full: 722 - 21 = 701.
  grid.SetTopLeft(1, 5000);
  EXPECT_EQ(grid.TopRow(), 722 - 21);
  // Shrinking the rows pulls the top row down the same way, to 68 - 21 = 47.
  grid.SetRowCount(68);
  EXPECT_EQ(grid.TopRow(), 68 - 21);
}

TEST(GridTest, RowsAsLists) {
  Grid grid = MainGrid();
  grid.SetColCount(17);
  std::vector<Text> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back("t" + std::to_string(i));
  // Texts beyond the column count of 17 are dropped, so column 17 stays empty.
  grid.AssignRow(3, twenty);
  EXPECT_EQ(grid.Cell(16, 3), "t16");
  EXPECT_EQ(grid.Cell(17, 3), "");
  grid.SetCell(0, 4, "keep0");
  grid.SetCell(5, 4, "keep5");
  // A shorter list replaces only its own cells. Column 5 keeps its text, and RowTexts still gives
  // one entry per column.
  grid.AssignRow(4, {"new0"});
  EXPECT_EQ(grid.RowTexts(4)[0], "new0");
  EXPECT_EQ(grid.RowTexts(4)[5], "keep5");
  EXPECT_EQ(grid.RowTexts(4).size(), 17u);
}

TEST(GridTest, CommaTextOfARow) {
  struct Case {
    std::string commaText;
    std::vector<std::string> cells;  // columns 0 to 4 afterwards
  };
  const Case cases[] = {
      {"a,,b,", {"a", " ", "b", " ", ""}},
      {"a,\"b,c\",d", {"a", "b,c", "d", "", ""}},
      {"one two  three", {"one", "two", "three", "", ""}},
      {" \"say \"\"hi\"\"\" , x", {"say \"hi\"", "x", "", "", ""}},
      {"a,b, ", {"a", "b", "", "", ""}},
      {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5"}},
      {"", {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    Grid grid = MainGrid();
    // Nine old texts, four of them beyond the column count, show which cells a comma text clears.
    for (int col = 0; col < 9; ++col) grid.SetCell(col, 0, "old");
    // Quotes keep commas inside a field and a doubled quote reads as one, while unquoted blanks
    // separate fields as commas do.
    grid.SetRowCommaText(0, c.commaText);
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.Cell(col, 0), c.cells[col]) << c.commaText;
    EXPECT_EQ(grid.Cell(8, 0), "") << "cells beyond the count are emptied too";
  }
}

TEST(GridTest, ACellWrittenFromAnotherCellOfItsRow) {
  for (const Text text : {"short", "a text longer than the room inside a string"}) {
    Grid grid = MainGrid();
    grid.SetCell(0, 2, text);
    grid.SetCell(9, 2, grid.Cell(0, 2));  // the row's storage grows under the text it copies
    // Column 1 is copied from column 9, which was itself copied within the row, so both reads
    // check that the grown storage kept the whole text.
    grid.SetCell(1, 2, grid.Cell(9, 2));
    EXPECT_EQ(grid.Cell(9, 2), text);
    EXPECT_EQ(grid.Cell(1, 2), text);
  }
}

TEST(GridTest, ExchangingRowsMovesTheColumnsOfTheCount) {
  Grid grid = MainGrid();  // five columns
  grid.AssignRow(2, {"1", "a", "b", "c", "d"});
  grid.SetCell(7, 2, "beyond");
  grid.AssignRow(3, {"2", "e"});
  // Only the five columns of the count change rows, so the text in column 7 stays in row 2.
  grid.ExchangeRows(2, 3);
  EXPECT_EQ(grid.RowTexts(2), (std::vector<Text>{"2", "e", "", "", ""}));
  EXPECT_EQ(grid.RowTexts(3), (std::vector<Text>{"1", "a", "b", "c", "d"}));
  EXPECT_EQ(grid.Cell(7, 2), "beyond");
  // A never-written row reads as empty cells, so row 3 ends up empty.
  grid.ExchangeRows(3, 40);  // with a row that was never written
  EXPECT_EQ(grid.RowTexts(40), (std::vector<Text>{"1", "a", "b", "c", "d"}));
  EXPECT_EQ(grid.Cell(1, 3), "");

  grid.SetColCount(2);
  grid.AssignRow(5, {"5", "f"});
  grid.SetColCount(6);  // rows written with fewer columns exchange all six
  grid.AssignRow(6, {"6", "g", "h", "i", "j", "k"});
  // Row 5 was written when the count was 2, yet all six columns are exchanged, and its missing
  // cells arrive as empty texts.
  grid.ExchangeRows(5, 6);
  EXPECT_EQ(grid.RowTexts(5), (std::vector<Text>{"6", "g", "h", "i", "j", "k"}));
  EXPECT_EQ(grid.RowTexts(6), (std::vector<Text>{"5", "f", "", "", "", ""}));
}

TEST(GridTest, SettingTheCellsOfARow) {
  Grid grid = MainGrid();  // five columns
  int told = 0;
  grid.SetChangeListener([&] { ++told; });
  const std::vector<std::string_view> texts{"a", "b", "c"};
  // Texts go to consecutive columns from the given one; the rest of the row stays empty.
  grid.SetCells(2, 3, texts);  // a row never written
  EXPECT_EQ(grid.RowTexts(3), (std::vector<Text>{"", "", "a", "b", "c"}));

  told = 0;
  grid.SetCells(1, 3, texts);  // a row with storage is told once
  // Column 4 keeps the "c" from the first call, since this call writes only columns 1 to 3.
  EXPECT_EQ(grid.RowTexts(3), (std::vector<Text>{"", "a", "b", "c", "c"}));
  EXPECT_EQ(told, 1);

  grid.SetCell(0, 4, "short");
  const std::vector<std::string_view> own{grid.Cell(0, 4), "x"};
  grid.SetCells(4, 4, own);  // beyond the row's storage, which grows under the first text
  EXPECT_EQ(grid.Cell(4, 4), "short");
  EXPECT_EQ(grid.Cell(5, 4), "x");
  EXPECT_EQ(ErrorOf([&] { grid.SetCells(-1, 0, texts); }), "Grid index out of range");
}

// A new view changes the revision, a move of the current cell or a scroll does not: the window
// tells a screen reader of a new view by it.
TEST(GridTest, TheContentRevisionGrowsWithTextsAndCountsOnly) {
  struct Case {
    const char* change;
    std::function<void(Grid&)> apply;
    bool content;
  };
  const std::vector<Case> cases = {
      {"a text", [](Grid& g) { g.SetCell(3, 4, "new"); }, true},
      {"the same text", [](Grid& g) { g.SetCell(1, 2, "kept"); }, false},
      {"texts of a row",
       [](Grid& g) { g.SetCells(1, 3, std::vector<std::string_view>{"a"}); }, true},
      {"rows exchanged", [](Grid& g) { g.ExchangeRows(2, 3); }, true},
      {"a comma text", [](Grid& g) { g.SetRowCommaText(4, "x,y"); }, true},
      {"the row count", [](Grid& g) { g.SetRowCount(9); }, true},
      {"the column count", [](Grid& g) { g.SetColCount(7); }, true},
      {"the fixed rows", [](Grid& g) { g.SetFixedRows(1); }, true},
      {"the fixed columns", [](Grid& g) { g.SetFixedCols(2); }, true},
      {"the current cell", [](Grid& g) { g.MoveCurrentTowards(3, 4); }, false},
      {"a click", [](Grid& g) { g.Click(2, 3); }, false},
      {"a scroll", [](Grid& g) { g.SetTopLeft(2, 3); }, false},
      {"a width", [](Grid& g) { g.SetColWidth(2, 90); }, false},
      {"the default width", [](Grid& g) { g.SetDefaultColWidth(30); }, false},
      {"the drawing area", [](Grid& g) { g.SetClientSize(100, 60); }, false},
  };
  for (const Case& c : cases) {
    Grid grid = MainGrid();
    // Writing "kept" first makes the second case rewrite an identical text, which must leave the
    // revision alone.
    grid.SetCell(1, 2, "kept");
    const auto before = grid.ContentRevision();
    c.apply(grid);
    // Only whether the revision changed is checked, not by how much.
    EXPECT_EQ(grid.ContentRevision() != before, c.content) << c.change;
  }
}
