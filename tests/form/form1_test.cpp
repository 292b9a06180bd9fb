// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/form_under_test.h"
#include "support/small_dictionary.h"
#include "support/temp_dir.h"

namespace {

const Text kHelp = Gbk("vesk说明.txt");
const Text kOtherHelp = Gbk("《Tarnel》使用说明.txt");

std::string StartUpError(TForm1& form) {
  try {
    form.FormShow();
  } catch (const PlatformError& error) {
    return GbkToUtf8(error.Message());
  }
  return "none";
}

void Remove(const Text& name) { std::filesystem::remove(DiskPath(name)); }

}  // namespace

TEST(Form1Test, DesignState) {
  FormUnderTest form;
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_EQ(form.Label1.Caption(), "Label1");
  EXPECT_EQ(GbkToUtf8(form.Label5.Caption()), "字元输入:");
  EXPECT_EQ(form.Label3.Caption(), "     ");
  EXPECT_EQ(form.Label4.Caption(), "    ");
  EXPECT_EQ(form.Label2.Caption().size(), 2u);  // one Chinese character
  const Grid& grid = form.StringGrid1;
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.DefaultColWidth(), 28);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(form.StringGrid2.FixedRows(), 1);
  EXPECT_EQ(form.StringGrid2.Cell(0, 1), "");
}

TEST(Form1Test, StartUpLoadsTheDataOfTheEditionWithExplanations) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  FormUnderTest form;
  form.FormShow();
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
  EXPECT_EQ(form.ListBox0.Count(), 17);
  EXPECT_EQ(form.ListBox0[2], Gbk("好,hǎo,6,女,女子"));
  EXPECT_EQ(form.StringGrid2.RowCount(), 5);
  EXPECT_EQ(form.StringGrid2.Cell(2, 3), Gbk("發髮"));
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  EXPECT_TRUE(form.Panel1.Visible());
}

TEST(Form1Test, EditionWithoutExplanations) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  Remove("veskzd.txt");
  FormUnderTest form;
  form.FormShow();
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Tarnel V1.1    Orsam编");
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("另一帮助")});
  // The help button loads the same help text in both editions.
  form.BitBtn9Click();
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
}

TEST(Form1Test, MissingHelpTextKeepsTheDesignCaption) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  Remove("veskzd.txt");
  Remove(kOtherHelp);
  FormUnderTest form;
  std::string fullPath = (dir.Path() / "《Tarnel》使用说明.txt").string();
  EXPECT_EQ(StartUpError(form),
            "Cannot open file \"" + fullPath + "\". No such file or directory");
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_TRUE(form.memo1.Lines().empty());
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));  // the steps before the failure stay done
}

TEST(Form1Test, MissingDatabaseStopsStartUpFirstThing) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  Remove("veskjnm.mwt");
  FormUnderTest form;
  EXPECT_EQ(StartUpError(form), "File not found");
  EXPECT_EQ(form.ListBox0.Count(), 0);
  EXPECT_EQ(form.StringGrid1.RowCount(), 5);
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), "");
  EXPECT_EQ(form.Label1.Caption(), "Label1");
  EXPECT_TRUE(form.memo1.Lines().empty());
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  form.BitBtn5Click();
  EXPECT_EQ(form.StringGrid1.RowCount(), 722);
}

TEST(Form1Test, MissingVariantTableStopsAfterTheCodeTable) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  Remove("veskjf.mwt");
  Remove("veskzd.txt");
  FormUnderTest form;
  EXPECT_EQ(StartUpError(form), "File not found");
  EXPECT_EQ(form.ListBox0.Count(), 17);
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  EXPECT_EQ(form.StringGrid2.Cell(1, 2), "");
  EXPECT_TRUE(form.memo1.Lines().empty());
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
}

TEST(Form1Test, HelpButtonWithoutHelpKeepsThePane) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  Remove("veskzd.txt");
  Remove(kHelp);
  FormUnderTest form;
  form.FormShow();
  EXPECT_THROW(form.BitBtn9Click(), PlatformError);
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("另一帮助")});
}

TEST(Form1Test, HelpButtonReplacesAnExplanation) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  FormUnderTest form;
  form.FormShow();
  form.ShowExplanation(Gbk("好"));
  ASSERT_EQ(form.memo1.Lines().front(), Gbk("好"));
  form.BitBtn9Click();
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
}
