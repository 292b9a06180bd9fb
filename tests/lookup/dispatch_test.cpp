// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/started_form.h"

namespace {

class DispatchTest : public StartedFormTest {
 protected:
  void FillPanel() {
    for (Label* label : {&form.Label2, &form.Label3, &form.Label4, &form.Label7}) {
      label->SetCaption("old");
    }
  }
  std::vector<Text>& Clipboard() { return form.clipboard().texts; }
};

}  // namespace

TEST_F(DispatchTest, IndexValuesList) {
  form.BitBtn1Click();
  Select(Gbk("hǎo"));
  FillPanel();
  form.StringGrid1DblClick();
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("hǎo"));
  EXPECT_EQ(ColumnOfRecords(1), GbkTexts({"好"}));
  EXPECT_EQ(form.Label2.Caption(), "");
  EXPECT_EQ(form.Label3.Caption(), "");
  EXPECT_EQ(form.Label4.Caption(), "old");
  EXPECT_EQ(form.Label7.Caption(), "old");
  EXPECT_TRUE(Clipboard().empty());  // a listing never copies
}

TEST_F(DispatchTest, EmptyIndexCells) {
  form.BitBtn1Click();
  Select(2, 2);  // "hao" has no first tone: an empty cell still lists
  form.StringGrid1DblClick();
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), "");
  EXPECT_EQ(ColumnOfRecords(1), GbkTexts({"丂"}));

  form.BitBtn2Click();
  Select(3, 3);  // an empty cell of the stroke-count index does not
  form.StringGrid1DblClick();
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("笔划数"));
  EXPECT_TRUE(Clipboard().empty());
}

TEST_F(DispatchTest, TitledColumnsSortAndTheCopyTakesWhatTheSortMovedIn) {
  form.BitBtn3Click();
  Select(Gbk("口"));
  form.StringGrid1DblClick();
  ASSERT_EQ(ColumnOfRecords(1), GbkTexts({"吗", "品", "口"}));
  Select(3, 2);  // 吗's stroke count, 6
  FillPanel();
  form.StringGrid1DblClick();
  EXPECT_EQ(ColumnOfRecords(1), GbkTexts({"口", "吗", "品"}));
  EXPECT_EQ(ColumnOfRecords(0), (std::vector<Text>{"3", "1", "2"}));  // numbers travel along
  EXPECT_EQ(Clipboard(), std::vector<Text>{"3"});
  for (Label* label : {&form.Label2, &form.Label3, &form.Label4, &form.Label7}) {
    EXPECT_EQ(label->Caption(), "");
  }
}

TEST_F(DispatchTest, CharactersShowDetailsAndExplanationAndAreCopied) {
  form.BitBtn3Click();
  Select(Gbk("口"));
  form.StringGrid1DblClick();
  Select(1, 4);  // 口 in the listing's column "汉字"
  form.StringGrid1DblClick();
  EXPECT_EQ(form.Label2.Caption(), Gbk("口"));
  EXPECT_EQ(form.Label3.Caption(), Gbk("kǒu 3划 部首:口"));
  EXPECT_EQ(form.memo1.Lines(), GbkTexts({"口", "kǒu", "mouth"}));
  EXPECT_EQ(Clipboard(), GbkTexts({"口"}));

  form.BitBtn5Click();  // in a code table every cell is a character
  Select(Gbk("好"));
  form.StringGrid1DblClick();
  EXPECT_EQ(form.Label3.Caption(), Gbk("hǎo 6划 部首:女"));
  EXPECT_EQ(form.memo1.Lines().front(), Gbk("好"));
  EXPECT_EQ(Clipboard().back(), Gbk("好"));

  Select(1, 2);  // an empty code cell: nothing but the emptied labels
  form.StringGrid1DblClick();
  EXPECT_EQ(form.Label2.Caption(), "");
  EXPECT_EQ(Clipboard().size(), 2u);
}

TEST_F(DispatchTest, SymbolsShowTheirCodes) {
  form.BitBtn8Click();
  Select(2, 2);
  FillPanel();
  form.StringGrid1DblClick();
  const Text space = "\xA1\xA1";
  EXPECT_EQ(form.Label2.Caption(), space);
  EXPECT_EQ(form.Label3.Caption(), "");  // no record begins with the symbol
  EXPECT_EQ(form.Label4.Caption(), Gbk("机内码:$A1A1  区位码:101"));
  EXPECT_EQ(form.Label7.Caption(), "");
  EXPECT_TRUE(form.memo1.Lines().empty());  // the explanation file has no entry for it
  EXPECT_EQ(Clipboard(), std::vector<Text>{space});
}

TEST_F(DispatchTest, ComponentsCollectInTheBox) {
  form.BitBtn4Click();
  Select(Gbk("女"));
  FillPanel();
  form.StringGrid1DblClick();
  Select(Gbk("子"));
  form.StringGrid1DblClick();
  EXPECT_EQ(form.Edit1.GetText(), Gbk("女子"));
  EXPECT_EQ(form.Label6.Caption(), Gbk("双击字元输入框，得到含这些字元的全部汉字"));
  EXPECT_EQ(form.Label4.Caption(), "");
  EXPECT_EQ(Clipboard(), GbkTexts({"女", "子"}));

  Select(3, 2);  // its "笔划数" column sorts as numbers
  form.StringGrid1DblClick();
  EXPECT_EQ(ColumnOfRecords(1).back(), Gbk("月"));
}

TEST_F(DispatchTest, ASortThatFailsEndsTheHandling) {
  form.ListBox0.SetText(Gbk("C2,C8,N3,C2,C20\r\n汉字,拼音,笔划数,部首,字元\r\n甲,p,,r,\r\n乙,p,3,r,\r\n"));
  form.BitBtn1Click();
  form.ListCharsByValue("p");
  Select(3, 3);
  FillPanel();
  try {
    form.StringGrid1DblClick();
    ADD_FAILURE() << "the empty stroke count sorted";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.Message(), "'' is not a valid floating point value");
  }
  EXPECT_EQ(form.Label2.Caption(), "");
  EXPECT_EQ(form.Label7.Caption(), "");
  EXPECT_TRUE(Clipboard().empty());
}

// A database without records (an empty file, one cut after its first line, or none loaded) has no
// record to show: the panel keeps its labels, and the explanation, a symbol's codes and the copy
// follow as for any character.
TEST_F(DispatchTest, ADatabaseWithoutRecordsStillExplainsAndCopies) {
  for (const char* database :
       {"", "C2,C8,N3,C2,C20\r\n", "C2,C8,N3,C2,C20\r\n汉字,拼音,笔划数,部首,字元"}) {
    SCOPED_TRACE(database);
    form.ListBox0.SetText(Gbk(database));
    Clipboard().clear();
    form.BitBtn5Click();
    Select(Gbk("好"));
    FillPanel();
    form.StringGrid1DblClick();
    EXPECT_EQ(form.Label2.Caption(), "");
    EXPECT_EQ(form.Label4.Caption(), "old");
    EXPECT_EQ(form.memo1.Lines(), GbkTexts({"好", "hǎo hào", "good; well"}));
    EXPECT_EQ(Clipboard(), GbkTexts({"好"}));

    form.BitBtn8Click();
    Select(2, 2);
    form.StringGrid1DblClick();
    EXPECT_EQ(form.Label2.Caption(), "\xA1\xA1");
    EXPECT_EQ(form.Label4.Caption(), Gbk("机内码:$A1A1  区位码:101"));
    EXPECT_EQ(Clipboard().back(), "\xA1\xA1");
  }
}

// Copying hands over the cell as it stands (an index value is not listed), and an empty cell
// leaves the clipboard alone.
TEST_F(DispatchTest, CopyingTheCurrentCellChangesNothingElse) {
  form.BitBtn1Click();
  Select(Gbk("hǎo"));
  FillPanel();
  form.CopyCurrentCell();
  EXPECT_EQ(Clipboard(), GbkTexts({"hǎo"}));
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("拼音"));
  EXPECT_EQ(form.Label2.Caption(), "old");

  form.StringGrid1.SetCol(3);
  form.StringGrid1.SetRow(3);  // an empty cell of the index
  form.CopyCurrentCell();
  EXPECT_EQ(Clipboard(), GbkTexts({"hǎo"}));
}
