// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary on its generated data, driven as the user drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/conversions.h"
#include "platform/gbk.h"
#include "support/form_under_test.h"

namespace {

// Runs each test from VESKORA_DATA_DIR, so the form opens its generated data by relative names,
// and returns to the previous working directory afterwards; the form is shown once in SetUp, so
// every test starts from the start-up view.
class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the change so TearDown can restore it; otherwise later tests would resolve
    // their relative paths inside the data directory.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(VESKORA_DATA_DIR);
    form.FormShow();
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Double-clicks the first cell of a column that holds the text; column -1 searches them all.
  void DoubleClick(const char* utf8, int column = -1) {
    const Text text = Gbk(utf8);
    Grid& grid = form.StringGrid1;
    // The scan starts at row 2 and column 1, skipping the two top rows and column 0; Cell(0, 1) is
    // where the tests read the view key.
    for (int r = 2; r < grid.RowCount(); ++r) {
      for (int c = 1; c < grid.ColCount(); ++c) {
        if ((column >= 0 && c != column) || grid.Cell(c, r) != text) continue;
        // Col and Row are set first because the double-click handler acts on the selected cell.
        grid.SetCol(c);
        grid.SetRow(r);
        form.StringGrid1DblClick();
        return;
      }
    }
    // FAIL returns only from this helper, so the calling test goes on and its later checks report
    // as well.
    FAIL() << "no cell holds " << utf8;
  }

  std::vector<Text> Column(int col) const {
    std::vector<Text> texts;
    for (int r = 2; r < form.StringGrid1.RowCount(); ++r) texts.push_back(form.StringGrid1.Cell(col, r));
    return texts;
  }

  bool Lists(const char* character) const {
    std::vector<Text> characters = Column(1);
    return std::find(characters.begin(), characters.end(), Gbk(character)) != characters.end();
  }

  std::filesystem::path previous_;
  FormUnderTest form;
};

}  // namespace

TEST_F(EndToEndTest, FromThePinyinIndexToTheExplanationOfHao) {
  ASSERT_EQ(GbkToUtf8(form.Caption.Caption()), "Veskora V1.1    Orsam编");
  form.BitBtn1Click();
  DoubleClick("hǎo");
  // Opening a pinyin value makes that value the view key in Cell(0, 1).
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("hǎo"));
  ASSERT_TRUE(Lists("好"));

  form.StringGrid1.SetRow(2);
  // Double-clicking the stroke-count column of the first record sorts the listing by strokes; the
  // loop then checks each neighbouring pair, e.g. i = 1 compares records 0 and 1.
  DoubleClick(GbkToUtf8(form.StringGrid1.Cell(3, 2)).c_str(), 3);  // a cell of "笔划数"
  std::vector<Text> strokes = Column(3);
  for (size_t i = 1; i < strokes.size(); ++i) {
    EXPECT_LE(StrToInt(strokes[i - 1]), StrToInt(strokes[i])) << i;
  }

  DoubleClick("好", 1);
  EXPECT_EQ(GbkToUtf8(form.Label2.Caption()), "好");
  EXPECT_EQ(GbkToUtf8(form.Label3.Caption()), "hǎo 6划 部首:女");
  EXPECT_EQ(GbkToUtf8(form.Label4.Caption()), "机内码:$BAC3  区位码:2635");
  ASSERT_FALSE(form.memo1.Lines().empty());
  EXPECT_EQ(form.memo1.Lines().front(), Gbk("好"));
  EXPECT_GT(form.memo1.Lines().size(), 3u);
  EXPECT_EQ(form.clipboard().texts.back(), Gbk("好"));
}

TEST_F(EndToEndTest, CollectedComponentsFindHao) {
  form.BitBtn4Click();
  // The two index picks fill the component box in order, giving the text the next line expects.
  DoubleClick("女");
  DoubleClick("子");
  EXPECT_EQ(form.Edit1.GetText(), Gbk("女子"));
  form.Edit1DblClick();
  EXPECT_TRUE(Lists("好"));
  EXPECT_TRUE(form.dialogs().messages.empty());
}

TEST_F(EndToEndTest, ComponentsNoCharacterHoldsTogether) {
  form.Edit1.SetText(Gbk("龘鑫"));
  form.Edit1DblClick();
  // No record holds both, so the grid falls back to the qu-wei table and exactly one message names
  // the text.
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  ASSERT_EQ(form.dialogs().messages.size(), 1u);
  EXPECT_EQ(GbkToUtf8(form.dialogs().messages[0]), "没有含\"龘鑫\"这些字元的汉字");
}

TEST_F(EndToEndTest, RadicalListingAndVariants) {
  form.BitBtn3Click();
  DoubleClick("氵");
  EXPECT_TRUE(Lists("湖"));
  form.BitBtn5Click();
  DoubleClick("东");
  EXPECT_EQ(GbkToUtf8(form.Label7.Caption()), "繁体：東");
  form.ShowCharInfo(Gbk("發"));
  EXPECT_EQ(GbkToUtf8(form.Label7.Caption()), "简体：发");
}

TEST_F(EndToEndTest, TheFindBoxFindsWhatIsTypedOrPasted) {
  form.LookUp(Gbk("好"));
  EXPECT_EQ(GbkToUtf8(form.Label3.Caption()), "hǎo 6划 部首:女");
  EXPECT_EQ(GbkToUtf8(form.Label4.Caption()), "机内码:$BAC3  区位码:2635");

  // The same character is reached by its code point, internal code and qu-wei code, and each must
  // put 好 first.
  for (const char* code : {"U+597D", "$BAC3", "2635"}) {
    form.BitBtn5Click();
    form.LookUp(Gbk(code));
    EXPECT_EQ(Column(1).front(), Gbk("好")) << code;
  }

  form.LookUp(Gbk("hao"));
  EXPECT_TRUE(Lists("好") && Lists("郝") && Lists("号"));
  // The listing for "hao" runs from hāo to hào.
  EXPECT_EQ(GbkToUtf8(Column(2).front()), "hāo");
  EXPECT_EQ(GbkToUtf8(Column(2).back()), "hào");

  form.LookUp(Gbk("lv4"));
  EXPECT_TRUE(Lists("绿"));

  form.LookUp(Gbk("你好世界"));
  std::vector<Text> characters = Column(1);
  // std::unique drops only adjacent repeats, so a character listed by several records in a row
  // counts once while the order of the typed text stays.
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  EXPECT_EQ(characters, (std::vector<Text>{Gbk("你"), Gbk("好"), Gbk("世"), Gbk("界")}));
  EXPECT_TRUE(form.dialogs().messages.empty());
}
