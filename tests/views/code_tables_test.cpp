// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "form/form1.h"
#include "platform/gbk.h"
#include "support/form_under_test.h"

namespace {

Text Bytes(int lead, int trail) { return {static_cast<char>(lead), static_cast<char>(trail)}; }

// Every record row of the table in the grid must carry a label and write every column; this
// finds a row by its label.
int RowLabelled(const Grid& grid, const Text& label) {
  for (int r = 2; r < grid.RowCount(); ++r) {
    if (grid.Cell(0, r) == label) return r;
  }
  return -1;
}

struct TableShape {
  const char* name;
  void (TForm1::*button)();
  const char* key;
  int colCount;
  int rowCount;
  int defaultWidth;
  int firstColWidth;
  const char* firstLabel;
  const char* lastLabel;
  const char* hint;
};

const TableShape kShapes[] = {
    {"quwei", &TForm1::BitBtn5Click, "区位码", 11, 722, 44, 64, "1600", "8790",
     "双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。"},
    {"internal", &TForm1::BitBtn6Click, "机内码", 17, 1341, 28, 58, "$8140", "$FEA0",
     "双击按机内码选择的汉字，得到该汉字的解释。机内全部汉字和字元共21003个。"},
    {"symbols", &TForm1::BitBtn8Click, "符号", 17, 68, 28, 58, "$A1A0", "$A9F0",
     "双击选择的符号，得到该符号的编码"},
};

}  // namespace

TEST(CodeTablesTest, ShapeHeadersAndHints) {
  for (const TableShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    FormUnderTest form;
    form.Panel1.SetVisible(false);
    (form.*shape.button)();
    const Grid& grid = form.StringGrid1;
    EXPECT_EQ(grid.ColCount(), shape.colCount);
    EXPECT_EQ(grid.RowCount(), shape.rowCount);
    EXPECT_EQ(grid.ColWidth(0), shape.firstColWidth);
    EXPECT_EQ(grid.ColWidth(1), shape.defaultWidth);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.Cell(0, 0), "C6");
    EXPECT_EQ(grid.Cell(shape.colCount - 1, 0), "C6");
    EXPECT_EQ(grid.Cell(0, 1), Gbk(shape.key));
    EXPECT_EQ(grid.Cell(0, 2), shape.firstLabel);
    EXPECT_EQ(grid.Cell(0, shape.rowCount - 1), shape.lastLabel);
    EXPECT_EQ(form.Label1.Caption(), Gbk(shape.hint));
    EXPECT_TRUE(form.Panel1.Visible());
  }
}

TEST(CodeTablesTest, QuweiCells) {
  FormUnderTest form;
  form.BitBtn5Click();
  const Grid& grid = form.StringGrid1;
  EXPECT_EQ(grid.Cell(1, 1), "0");
  EXPECT_EQ(grid.Cell(10, 1), "9");
  // Row 1600: position 0 is empty, 1601 is the first character of GB2312.
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(2, 2), Bytes(0xB0, 0xA1));
  EXPECT_EQ(grid.Cell(10, 2), Bytes(0xB0, 0xA9));
  // Row 8790: positions 90 to 94, then five empty cells.
  int last = RowLabelled(grid, "8790");
  EXPECT_EQ(last, 721);
  EXPECT_EQ(grid.Cell(1, last), Bytes(0xF7, 0xFA));
  EXPECT_EQ(grid.Cell(5, last), Bytes(0xF7, 0xFE));
  for (int c = 6; c <= 10; ++c) EXPECT_EQ(grid.Cell(c, last), "");
  EXPECT_EQ(GbkToUtf8(grid.Cell(6, RowLabelled(grid, "2630"))), "好");  // 2635
}

TEST(CodeTablesTest, InternalCodeCells) {
  FormUnderTest form;
  form.BitBtn6Click();
  const Grid& grid = form.StringGrid1;
  EXPECT_EQ(grid.Cell(1, 1), "$0");
  EXPECT_EQ(grid.Cell(16, 1), "$F");
  EXPECT_EQ(grid.Cell(6, RowLabelled(grid, "$8140")), Bytes(0x81, 0x45));
  EXPECT_EQ(grid.Cell(16, RowLabelled(grid, "$8170")), "");  // trail 7F
  EXPECT_EQ(grid.Cell(15, RowLabelled(grid, "$8170")), Bytes(0x81, 0x7E));
  EXPECT_EQ(grid.Cell(16, RowLabelled(grid, "$81F0")), "");  // trail FF
  // Lead bytes A1 to A9 belong to the symbol table; AA stops at trail AF.
  int a0 = RowLabelled(grid, "$A0F0");
  EXPECT_EQ(grid.Cell(0, a0 + 1), "$AA40");
  int aa = RowLabelled(grid, "$AAA0");
  EXPECT_EQ(grid.Cell(0, aa + 1), "$AB40");
  EXPECT_EQ(RowLabelled(grid, "$FEA0"), 1340);
}

TEST(CodeTablesTest, SymbolCells) {
  FormUnderTest form;
  form.BitBtn8Click();
  const Grid& grid = form.StringGrid1;
  EXPECT_EQ(grid.Cell(1, 2), Bytes(0xA1, 0xA0));
  EXPECT_EQ(grid.Cell(2, 2), Bytes(0xA1, 0xA1));
  EXPECT_EQ(grid.Cell(0, 44), "$A840");  // lead A8 starts at trail 40
  EXPECT_EQ(grid.Cell(16, 67), "");
  EXPECT_EQ(grid.Cell(15, 67), Bytes(0xA9, 0xFE));
}

TEST(CodeTablesTest, SwitchingTablesLeavesNoStaleText) {
  FormUnderTest form;
  form.BitBtn6Click();
  form.BitBtn5Click();
  form.BitBtn6Click();
  FormUnderTest fresh;
  fresh.BitBtn6Click();
  for (int r = 0; r < fresh.StringGrid1.RowCount(); ++r) {
    for (int c = 0; c < 17; ++c) {
      ASSERT_EQ(form.StringGrid1.Cell(c, r), fresh.StringGrid1.Cell(c, r)) << c << "," << r;
    }
  }
  // After a quwei table the columns 11 to 16 hold internal-code text no more shown; the
  // quwei table itself writes every one of its own cells.
  form.BitBtn5Click();
  FormUnderTest quwei;
  quwei.BitBtn5Click();
  for (int r = 0; r < 722; ++r) {
    for (int c = 0; c < 11; ++c) ASSERT_EQ(form.StringGrid1.Cell(c, r), quwei.StringGrid1.Cell(c, r));
  }
}

TEST(CodeTablesTest, OnlyTheQuweiTableRestoresTwoFixedRows) {
  // A listing without records leaves one fixed row.
  for (const TableShape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    FormUnderTest form;
    form.StringGrid1.SetRowCount(2);
    ASSERT_EQ(form.StringGrid1.FixedRows(), 1);
    (form.*shape.button)();
    bool quwei = shape.button == &TForm1::BitBtn5Click;
    EXPECT_EQ(form.StringGrid1.FixedRows(), quwei ? 2 : 1);
    if (quwei) {
      EXPECT_EQ(form.StringGrid1.Col(), 1);
      EXPECT_EQ(form.StringGrid1.Row(), 2);
    }
  }
}

TEST(CodeTablesTest, PressingAgainKeepsTheCurrentCellAndScroll) {
  FormUnderTest form;
  form.BitBtn6Click();
  form.StringGrid1.SetRow(700);
  form.StringGrid1.SetCol(9);
  int top = form.StringGrid1.TopRow();
  form.BitBtn6Click();
  EXPECT_EQ(form.StringGrid1.Row(), 700);
  EXPECT_EQ(form.StringGrid1.Col(), 9);
  EXPECT_EQ(form.StringGrid1.TopRow(), top);
  form.BitBtn8Click();  // 68 rows: the current cell moves into range
  EXPECT_EQ(form.StringGrid1.Row(), 67);
}
