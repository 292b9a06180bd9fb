// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "platform/translation.h"
#include "support/form_under_test.h"
#include "support/small_dictionary.h"
#include "support/temp_dir.h"

namespace {

// The help file of the edition with explanations; the help button loads it in both editions.
const Text kHelp = Gbk("vesk说明.txt");
// The help file that start-up loads when veskzd.txt is absent.
const Text kOtherHelp = Gbk("《Tarnel》使用说明.txt");

// Only a PlatformError is caught, and its GBK message is returned as UTF-8; any other exception
// passes through to the test.
std::string StartUpError(TForm1& form) {
  try {
    form.FormShow();
  } catch (const PlatformError& error) {
    return GbkToUtf8(error.Message());
  }
  return "none";
}

// Test files have GBK names, so DiskPath turns the name into the path on disk before removal.
void Remove(const Text& name) { std::filesystem::remove(DiskPath(name)); }

}  // namespace

// No FormShow here: these are the values the form has before start-up touches it.
TEST(Form1Test, DesignState) {
  FormUnderTest form;
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_EQ(form.Label1.Caption(), "Label1");
  EXPECT_EQ(GbkToUtf8(form.Label5.Caption()), "字元输入:");
  EXPECT_EQ(form.Label3.Caption(), "     ");
  EXPECT_EQ(form.Label4.Caption(), "    ");
  // Two bytes hold one Chinese character in GBK.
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

// With veskzd.txt present, start-up keeps the Veskora caption, loads the 17 dictionary lines,
// fills the variant grid and the code-table header, and shows the kHelp text.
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

// Removing veskzd.txt switches the caption to Tarnel and start-up loads kOtherHelp instead.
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
  // The message carries the full path under the working folder, in UTF-8 after StartUpError
  // converts it.
  std::string fullPath = (dir.Path() / "《Tarnel》使用说明.txt").string();
  EXPECT_EQ(StartUpError(form),
            "Cannot open file \"" + fullPath + "\". No such file or directory");
  // Start-up fails while reading the help text and the caption is unchanged, so the edition's
  // caption is not yet set at that point.
  EXPECT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  EXPECT_TRUE(form.memo1.Lines().empty());
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));  // the steps before the failure stay done
}

// The database is read first, so its absence leaves every control as designed.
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
  // The code-table button still fills StringGrid1 to 722 rows after the failed start-up.
  EXPECT_EQ(form.StringGrid1.RowCount(), 722);
}

// Start-up fills the code table and the code-table header before it fails on veskjf.mwt, but never
// reaches the variant grid or the help text.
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
  // The failed load leaves memo1 as it was.
  EXPECT_THROW(form.BitBtn9Click(), PlatformError);
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("另一帮助")});
}

TEST(Form1Test, HelpButtonReplacesAnExplanation) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  FormUnderTest form;
  form.FormShow();
  // An explanation replaces the help text in memo1 until the help button loads the help again.
  form.ShowExplanation(Gbk("好"));
  ASSERT_EQ(form.memo1.Lines().front(), Gbk("好"));
  form.BitBtn9Click();
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
}

// Under a translator every text of the system's own comes in the interface's language: captions,
// hints, the details' words, messages and the help text, whose file the translation names. The
// data (characters, readings, view keys) stays as it is.
TEST(Form1Test, TheSystemsOwnTextsComeInTheLanguageOfTheInterface) {
  TempWorkingDir dir;
  WriteSmallDictionary(dir);
  dir.Write("help-en.txt", "Help");
  const std::map<std::string, std::string> english = {
      {"Veskora V1.1    Orsam编", "Veskora V1.1    by Orsam"},
      {"字元输入:", "Parts:"},
      {"查字:", "Find:"},
      {"vesk说明.txt", "help-en.txt"},
      {"双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。", "Qu-wei table"},
      {"%1 %2划 部首:%3", "%1, %2 strokes, radical %3"},
      {"机内码:$%1", "GBK $%1"},
      {"  区位码:%1", ", qu-wei %1"},
      {"繁体：%1", "Traditional: %1"},
      {"没有查到\"%1\"的汉字或符号", "Nothing found for \"%1\""},
      {"双击字元输入框，得到含这些字元的全部汉字", "Double-click the box"},
  };
  // Every lookup must come from context TForm1; sources missing from the map come back unchanged.
  SetTranslator([&](const char* context, const char* source) {
    EXPECT_STREQ(context, "TForm1");
    auto it = english.find(source);
    return it == english.end() ? std::string(source) : it->second;
  });
  // The deleter clears the translator when the test leaves scope, so later tests run untranslated.
  const std::unique_ptr<void, void (*)(void*)> untranslate(&dir, [](void*) { SetTranslator({}); });
  FormUnderTest form;
  form.FormShow();
  EXPECT_EQ(form.Caption.Caption(), "Veskora V1.1    by Orsam");
  EXPECT_EQ(form.Label5.Caption(), "Parts:");
  EXPECT_EQ(form.Label8.Caption(), "Find:");
  EXPECT_EQ(form.Label1.Caption(), "Qu-wei table");
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{"Help"});
  // The grid header is data and stays in Chinese.
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));

  form.LookUp(Gbk("马"));
  // %1 is filled with the reading, %2 with the stroke count and %3 with the radical.
  EXPECT_EQ(form.Label3.Caption(), Gbk("mǎ, 3 strokes, radical 马"));
  EXPECT_EQ(form.Label4.Caption(), "GBK $C2ED, qu-wei 3477");
  EXPECT_EQ(form.Label7.Caption(), Gbk("Traditional: 馬"));
  form.LookUp("xyz");
  // The refusal goes to the dialogs as a translated message with the typed text put in.
  EXPECT_EQ(form.dialogs().messages, std::vector<Text>{"Nothing found for \"xyz\""});
  form.Edit1.SetText(Gbk("口"));
  // Typing into Edit1 alone updates Label6's translated hint.
  EXPECT_EQ(form.Label6.Caption(), "Double-click the box");
}
