// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadTableFile on the typed text variants.
#include "tables/table_loader.h"

#include <gtest/gtest.h>

#include "grid_support.h"
#include "platform/gbk.h"
#include "support/temp_dir.h"

namespace {

// Loads the content as a file of that name into the main grid, which holds a view key.
Grid Load(const Text& name, const std::string& content) {
  TempWorkingDir dir;
  dir.Write(name, content);
  Grid grid = MainGrid();
  grid.SetCell(0, 1, "key");
  LoadTableFile(name, grid);
  return grid;
}

}  // namespace

TEST(LoadTableFileTest, IndexFileBecomesATypedTable) {
  const Text content =
      Gbk("C6, C6,N4.0,C2,C20\r\n"
          "拼音,汉字,笔划数,部首,字元\r\n"
          "a,啊,10,口,口阿\r\n"
          "a,阿,7,阝,阝可\r\n"
          "ai,爱,10,爫,爫冖友\r\n");
  Grid grid = Load("veskpy.dhf", content);
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cell(2, 0), " C6");  // a blank before the letter is allowed
  EXPECT_EQ(grid.Cell(3, 0), "N4.0");
  EXPECT_EQ(grid.Cell(1, 1), Gbk("拼音"));
  EXPECT_EQ(grid.Cell(5, 4), Gbk("爫冖友"));
  EXPECT_EQ(grid.Cell(0, 1), "key");  // the view key is the caller's
  EXPECT_EQ(grid.Cell(0, 0), "");
  for (int row = 2; row <= 4; ++row)
    EXPECT_EQ(grid.Cell(0, row), std::to_string(row - 1));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.FixedCols(), 1);
}

TEST(LoadTableFileTest, ExtensionChoosesTheSeparator) {
  struct Case {
    Text name;
    char separator;
  };
  const Case cases[] = {
      {"t.9x", '\t'}, {"t.dhf", ','}, {"t.DBFX", ','}, {"dir.d/t.txt", '`'}, {"t.Tab", '`'}};
  for (const Case& c : cases) {
    TempWorkingDir dir;
    std::filesystem::create_directory("dir.d");
    const Text s(1, c.separator);
    dir.Write(c.name, "C1" + s + "C2\n" + "one" + s + "two\n" + "x y" + s + "z\n");
    Grid grid = MainGrid();
    LoadTableFile(c.name, grid);
    EXPECT_EQ(Shown(grid), (Cells{{"", "C1", "C2"}, {"", "one", "two"}, {"1", "x y", "z"}}))
        << c.name;
  }
}

TEST(LoadTableFileTest, FieldBufferIsNeverCleared) {
  // A short record repeats the later fields of the line before it, a short title line the
  // descriptors, and a file ending after its titles gives one record read from an empty line.
  EXPECT_EQ(Shown(Load("t.dhf", "C1,C2,C3\nA,B\n1,2,3\n4\n")), (Cells{{"", "C1", "C2", "C3"},
                                                                      {"key", "A", "B", "C3"},
                                                                      {"1", "1", "2", "3"},
                                                                      {"2", "4", "2", "3"}}));
  EXPECT_EQ(Shown(Load("t.dhf", "C1,C2,C3\nA,B,C")),
            (Cells{{"", "C1", "C2", "C3"}, {"key", "A", "B", "C"}, {"1", "", "B", "C"}}));
}

TEST(LoadTableFileTest, SurplusFieldsAreNotShown) {
  // One surplus field lands in the spare buffer entry; more stop at the buffer's end.
  EXPECT_EQ(Shown(Load("t.dhf", "C1,C2\nA,B\n1,2,3\n4,5,6,7,8,9\n")),
            (Cells{{"", "C1", "C2"}, {"key", "A", "B"}, {"1", "1", "2"}, {"2", "4", "5"}}));
}

TEST(LoadTableFileTest, LineEndsAndTheLastRecord) {
  const Cells twoRecords{{"", "C1"}, {"key", "T"}, {"1", "a"}, {"2", "b"}};
  EXPECT_EQ(Shown(Load("t.dhf", "C1\nT\na\nb")), twoRecords);
  EXPECT_EQ(Shown(Load("t.dhf", "C1\r\nT\r\na\r\nb\r\n")), twoRecords);
  EXPECT_EQ(Shown(Load("t.dhf",
                       "C1\nT\na\nb\n\x1A"
                       "c\nd\n")),
            twoRecords);                                          // Ctrl-Z ends it
  EXPECT_EQ(Shown(Load("t.dhf", "C1\nT\na\nb\n\n")).size(), 5u);  // an empty line is a record
  EXPECT_EQ(Shown(Load("t.dhf", "C1\nT\na\rb\n")).back(), (std::vector<Text>{"1", "ab"}));
}

TEST(LoadTableFileTest, BackquoteInsideACharacterSeparates) {
  const Text character = Gbk("璥");  // its second byte is a backquote
  Grid grid = Load("t.txt", "C2`C2`C2\nA`B`C\n" + character + "x`y\n");
  EXPECT_EQ(grid.Cell(1, 2), character.substr(0, 1));
  EXPECT_EQ(grid.Cell(2, 2), "x");
  EXPECT_EQ(grid.Cell(3, 2), "y");
}

TEST(LoadTableFileTest, FixedWidthRecordsAreSlicedByTheDescriptors) {
  // Widths 3, 2, 4 and 1 (a control byte before a descriptor, N and M up to the dot, 257 keeping
  // its low 8 bits), one byte of any value between fields, padding kept and a short line cut.
  Grid grid = Load("t.sdf", "\tC3 N2.0 M4.0 C257\nA B C D\nab |12|wxyz|q\nabcdef\n\n");
  EXPECT_EQ(Shown(grid), (Cells{{"", "\tC3", "N2.0", "M4.0", "C257"},
                                {"key", "A", "B", "C", "D"},
                                {"1", "ab ", "12", "wxyz", "q"},
                                {"2", "abc", "ef", "", ""},
                                {"3", "", "", "", ""}}));
}

TEST(LoadTableFileTest, FixedWidthFileEndingAfterItsTitles) {
  EXPECT_EQ(Shown(Load("t.S", "C1 C1\nA B")),
            (Cells{{"", "C1", "C1"}, {"key", "A", "B"}, {"1", "", ""}}));
}

TEST(LoadTableFileTest, WidthThatDoesNotConvertStopsAfterTheHeaderRows) {
  struct Case {
    Text descriptor;
    std::string message;
  };
  const Case cases[] = {{"N8", "'' is not a valid integer value"},
                        {"M", "'' is not a valid integer value"},
                        {"C6.0", "'6.0' is not a valid integer value"},
                        {"n8.0", "'8.0' is not a valid integer value"},
                        {"", "'' is not a valid integer value"}};
  for (const Case& c : cases) {
    TempWorkingDir dir;
    dir.Write("t.dhf", "C1," + c.descriptor + "\nA,B\nx,y\n");
    Grid grid = MainGrid();
    EXPECT_EQ(ErrorOf([&] { LoadTableFile("t.dhf", grid); }), c.message) << c.descriptor;
    EXPECT_EQ(Shown(grid), (Cells{{"", "C1", c.descriptor}, {"", "A", "B"}})) << c.descriptor;
  }
}

TEST(LoadTableFileTest, MissingFileChangesNothing) {
  TempWorkingDir dir;
  Grid grid = MainGrid();
  const Cells before = Shown(grid);
  EXPECT_EQ(ErrorOf([&] { LoadTableFile("veskpy.dhf", grid); }), "File not found");
  EXPECT_EQ(Shown(grid), before);
  EXPECT_EQ(ErrorOf([&] { LoadTableFile("missing.csv", grid); }), "File not found");
}
