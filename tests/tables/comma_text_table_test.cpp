// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadCommaTextTable, directly and through LoadTableFile.
#include <gtest/gtest.h>

#include "grid_support.h"
#include "support/temp_dir.h"
#include "tables/table_loader.h"

namespace {

Grid LoadCommaText(const std::string& content) {
  // The directory lives only for this call, but the grid is loaded before returning and comes back
  // by value.
  TempWorkingDir dir;
  dir.Write("t.csv", content);
  Grid grid = MainGrid();
  LoadCommaTextTable("t.csv", grid);
  return grid;
}

}  // namespace

TEST(LoadCommaTextTableTest, FirstLineCountsEveryComma) {
  // The quoted "b,c" stays one cell, yet all three commas on the first line count, giving four
  // columns with the last one empty.
  Grid grid = LoadCommaText("a,\"b,c\",d\n");
  EXPECT_EQ(Shown(grid), (Cells{{"a", "b,c", "d", ""}}));
  EXPECT_EQ(grid.FixedCols(), 0);
}

TEST(LoadCommaTextTableTest, BlanksSeparateLikeCommas) {
  // With no comma on the first line there is one column, so only "one" shows. In the second table
  // a blank splits fields like a comma, and an empty field shows as a single blank.
  EXPECT_EQ(Shown(LoadCommaText("one two three\n")), (Cells{{"one"}}));
  EXPECT_EQ(Shown(LoadCommaText("a,b,c\nx y z\np,,q\n")),
            (Cells{{"a", "b", "c"}, {"x", "y", "z"}, {"p", " ", "q"}}));
}

TEST(LoadCommaTextTableTest, EveryLineIsARowAndRowsAreEmptiedFirst) {
  TempWorkingDir dir;
  dir.Write("t.csv", "a,b,c\nd\n");
  Grid grid = MainGrid();
  // The load must clear this cell, since the file's second row has no third field.
  grid.SetCell(2, 1, "old");
  LoadCommaTextTable("t.csv", grid);
  EXPECT_EQ(Shown(grid), (Cells{{"a", "b", "c"}, {"d", "", ""}}));
  EXPECT_EQ(grid.FixedRows(), 1);  // two rows leave room for one

  // An empty file shrinks the grid to one row and one column.
  dir.Write("empty.csv", "");
  LoadCommaTextTable("empty.csv", grid);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.ColCount(), 1);
}

TEST(LoadCommaTextTableTest, LoadTableFileTakesOtherAndMissingExtensions) {
  for (const Text name : {"t.csv", "noextension", "t.", "dir.dhf/t"}) {
    TempWorkingDir dir;
    // This is created relative to the working directory that dir has just made current. The
    // "dir.dhf/t" case checks that an extension on a folder does not count as the file's own.
    std::filesystem::create_directory("dir.dhf");
    dir.Write(name, "C1,C2\n");
    Grid grid = MainGrid();
    LoadTableFile(name, grid);
    EXPECT_EQ(Shown(grid), (Cells{{"C1", "C2"}})) << name;
  }
}
