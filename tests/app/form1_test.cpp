/*
 * Checks TForm1 before and after FormShow, each case in its own TempWorkingDir so that only the
 * files written there exist. Whether veskzd.txt is present picks the edition: with it, the Veskora
 * caption stays and kHelp fills memo1; without it, the caption turns to Tarnel and memo1 shows
 * kOtherHelp. BitBtn9Click reads kHelp in both editions. A missing help file raises PlatformError,
 * and the steps done before it are kept.
 */
#include "app/form1.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/temp_dir.h"

namespace {

// Both names go through Gbk so that they match the names the form opens.
const Text kHelp = Gbk("vesk说明.txt");
const Text kOtherHelp = Gbk("《Tarnel》使用说明.txt");

// Returns the PlatformError message from FormShow, converted to UTF-8, or "none" if FormShow
// returns normally, so a test can compare the whole message at once.
std::string StartUpError(TForm1& form) {
  try {
    form.FormShow();
  } catch (const PlatformError& error) {
    return GbkToUtf8(error.Message());
  }
  return "none";
}

}  // namespace

TEST(Form1Test, DesignState) {
  TForm1 form;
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
  // Rows 0 and 1 and column 0 are fixed, so the current cell (1, 2) is the first cell that is not
  // a header.
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.DefaultColWidth(), 28);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(form.StringGrid2.FixedRows(), 1);
  EXPECT_EQ(form.StringGrid2.Cell(0, 1), "");
}

TEST(Form1Test, EditionWithExplanations) {
  TempWorkingDir dir;
  // The file is empty; only its presence matters for choosing the edition.
  dir.Write("veskzd.txt", "");
  dir.Write(kHelp, "help line 1\r\nhelp line 2\r\n");
  dir.Write(kOtherHelp, "other help");
  TForm1 form;
  form.FormShow();
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  // The CRLF text becomes exactly two lines, with no empty line after the last line break.
  EXPECT_EQ(form.memo1.Lines(), (std::vector<Text>{"help line 1", "help line 2"}));
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  EXPECT_TRUE(form.Panel1.Visible());
}

TEST(Form1Test, EditionWithoutExplanations) {
  TempWorkingDir dir;
  dir.Write(kHelp, "help");
  dir.Write(kOtherHelp, "other help");
  TForm1 form;
  form.FormShow();
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Tarnel V1.1    Orsam编");
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{"other help"});
  // The help button loads the same help text in both editions.
  form.BitBtn9Click();
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{"help"});
}

TEST(Form1Test, MissingHelpTextKeepsTheDesignCaption) {
  TempWorkingDir dir;
  TForm1 form;
  std::string fullPath = (dir.Path() / "《Tarnel》使用说明.txt").string();
  // The message names the missing Tarnel help file with its full path in the temporary directory.
  // So, without veskzd.txt, FormShow tries to open that file and fails there.
  EXPECT_EQ(StartUpError(form),
            "Cannot open file \"" + fullPath + "\". No such file or directory");
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_TRUE(form.memo1.Lines().empty());
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));  // the steps before the failure stay done
}

TEST(Form1Test, HelpButtonWithoutHelpKeepsThePane) {
  TempWorkingDir dir;
  dir.Write(kOtherHelp, "other help");
  TForm1 form;
  form.FormShow();
  // Without kHelp the help button throws, and memo1 keeps the text that FormShow loaded.
  EXPECT_THROW(form.BitBtn9Click(), PlatformError);
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{"other help"});
}
