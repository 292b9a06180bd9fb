// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/started_form.h"

namespace {

// Each test reaches the main form through the `form` member it inherits from StartedFormTest.
class IndexViewsTest : public StartedFormTest {};

// Expected settings for one index button; they mirror the matching view entry in index_views.cpp.
struct IndexView {
  void (TForm1::*button)();
  const char* key;
  int defaultWidth;
  int firstColWidth;
  bool showsPanel;
  bool emptiesEdit;
  const char* firstTitle;  // the file's own title of column 1
  const char* hintStart;
};

// Only the hard-to-find view shows Panel1 and only the component view empties Edit1; a first width
// of 1 hides the row numbers.
const IndexView kViews[] = {
    {&TForm1::BitBtn1Click, "拼音", 52, 1, false, false, "音节", "双击选择的拼音"},
    {&TForm1::BitBtn2Click, "笔划数", 52, 1, false, false, "一", "双击选择的笔划数"},
    {&TForm1::BitBtn3Click, "部首", 30, 36, false, false, "部首", "双击选择的部首"},
    {&TForm1::BitBtn4Click, "字元", 52, 1, false, true, "字元", "双击“拼音”或“笔划数”列"},
    {&TForm1::BitBtn7Click, "难检字", 30, 52, true, false, "难检字", "双击选择的汉字"},
};

}  // namespace

TEST_F(IndexViewsTest, EachViewLoadsItsTableWithItsWidthsKeyPanelAndHint) {
  for (const IndexView& view : kViews) {
    SCOPED_TRACE(view.key);
    // The internal-code table sets other widths first, so matching widths afterwards prove the
    // view set its own, including the default on its last column.
    form.BitBtn6Click();  // 17 columns with their own widths before every view
    // Panel1 starts opposite to the expected state, so the visibility check shows that the view
    // set it.
    form.Panel1.SetVisible(!view.showsPanel);
    // A non-empty edit lets the test observe whether the view clears it.
    form.Edit1.SetText(Gbk("女"));
    (form.*view.button)();
    const Grid& grid = form.StringGrid1;
    EXPECT_EQ(grid.Cell(0, 1), Gbk(view.key));
    EXPECT_EQ(grid.Cell(1, 1), Gbk(view.firstTitle));
    EXPECT_EQ(grid.ColWidth(0), view.firstColWidth);
    EXPECT_EQ(grid.ColWidth(1), view.defaultWidth);
    EXPECT_EQ(grid.ColWidth(grid.ColCount() - 1), view.defaultWidth);
    EXPECT_EQ(grid.Cell(0, 2), "1");
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(form.Panel1.Visible(), view.showsPanel);
    EXPECT_EQ(form.Edit1.GetText().empty(), view.emptiesEdit);
    EXPECT_EQ(form.Label6.Caption().empty(), view.emptiesEdit);
    // Only the start of the caption is compared, since hintStart holds just the first words of
    // each hint.
    EXPECT_EQ(form.Label1.Caption().find(Gbk(view.hintStart)), 0u);
  }
}

TEST_F(IndexViewsTest, OpeningAViewTwiceGivesTheSameGrid) {
  form.BitBtn4Click();
  std::vector<std::vector<Text>> first;
  for (int r = 0; r < form.StringGrid1.RowCount(); ++r) first.push_back(form.StringGrid1.RowTexts(r));
  // Another view in between would leave stale cells if reloading did not rewrite every row.
  form.BitBtn3Click();
  form.BitBtn4Click();
  ASSERT_EQ(form.StringGrid1.RowCount(), static_cast<int>(first.size()));
  for (int r = 0; r < form.StringGrid1.RowCount(); ++r) {
    EXPECT_EQ(form.StringGrid1.RowTexts(r), first[r]) << r;
  }
}

TEST_F(IndexViewsTest, AMissingIndexFileEndsTheViewAfterItsWidthsAndPanel) {
  // With its file gone, the hard-to-find view throws from the loader after its panel and widths
  // are set but before its key, edit and hint.
  std::filesystem::remove("vesknj.dhf");
  form.BitBtn1Click();
  form.Edit1.SetText(Gbk("女"));
  const Text hint = form.Label1.Caption();
  try {
    form.BitBtn7Click();
    ADD_FAILURE() << "loaded a missing file";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.Message(), "File not found");
  }
  EXPECT_TRUE(form.Panel1.Visible());           // set before the load
  // 52 is the hard-to-find view's first width, not the pinyin view's 1.
  EXPECT_EQ(form.StringGrid1.ColWidth(0), 52);  // likewise
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("拼音"));  // the previous view's cells and key
  EXPECT_EQ(form.Label1.Caption(), hint);
  EXPECT_EQ(form.Edit1.GetText(), Gbk("女"));
}
