// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/started_form.h"

namespace {

class ListingTest : public StartedFormTest {};

struct IndexListing {
  void (TForm1::*openIndex)();
  const char* value;
  int hiddenColumn;
  std::vector<std::string_view> characters;
  const char* hint;
};

}  // namespace

TEST_F(ListingTest, ListingFromEachIndexHidesTheColumnOfItsValue) {
  const IndexListing cases[] = {
      {&TForm1::BitBtn1Click, "hǎo", 2, {"好"},
       "双击“笔划数”或“部首”列，则按“笔划数”或“部首”排序；双击选择的汉字，得到该汉字的解释。"},
      {&TForm1::BitBtn2Click, "6", 3, {"好", "好", "妈", "吗"},
       "双击“拼音”或“部首”列，则按“拼音”或“部首”排序；双击选择的汉字，得到该汉字的解释。"},
      {&TForm1::BitBtn3Click, "口", 4, {"吗", "品", "口"},
       "双击“拼音”或“笔划数”列，则按“拼音”或“笔划数”排序；双击选择的汉字，得到该汉字的解释。"},
  };
  for (const IndexListing& c : cases) {
    SCOPED_TRACE(c.value);
    (form.*c.openIndex)();
    form.ListCharsByValue(Gbk(c.value));
    const Grid& grid = form.StringGrid1;
    EXPECT_EQ(grid.ColCount(), 6);
    for (int col = 0; col < 6; ++col) {
      bool hidden = col == 5 || col == c.hiddenColumn;
      EXPECT_EQ(grid.ColWidth(col), hidden ? 1 : 52) << col;
    }
    std::vector<Text> characters;
    for (std::string_view ch : c.characters) characters.push_back(Gbk(ch));
    EXPECT_EQ(ColumnOfRecords(1), characters);
    EXPECT_EQ(grid.Cell(0, 2), "1");
    EXPECT_EQ(grid.Cell(0, grid.RowCount() - 1), std::to_string(characters.size()));
    EXPECT_EQ(grid.Cell(1, 0), "C2");  // the database's own descriptors and titles
    EXPECT_EQ(grid.Cell(3, 0), "N3");
    EXPECT_EQ(grid.Cell(1, 1), Gbk("汉字"));
    EXPECT_EQ(grid.Cell(5, 1), Gbk("字元"));
    EXPECT_EQ(grid.Cell(0, 1), Gbk(c.value));  // the listed value is the view key
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(form.Label1.Caption(), Gbk(c.hint));
  }
}

TEST_F(ListingTest, ValuesMatchFieldsTwoToFourAsAWhole) {
  form.BitBtn3Click();
  // 胡 stands in field 1 of its record and inside field 5 of 湖; 木 is the whole field 5 of 困.
  for (const char* value : {"胡", "木", "h"}) {
    SCOPED_TRACE(value);
    form.BitBtn3Click();
    form.ListCharsByValue(Gbk(value));
    EXPECT_EQ(form.StringGrid1.RowCount(), 2);
    EXPECT_EQ(form.StringGrid1.FixedRows(), 1);
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk(value));
  }
  form.BitBtn3Click();
  form.ListCharsByValue(Gbk("马"));
  EXPECT_EQ(ColumnOfRecords(1), GbkTexts({"马"}));  // not 妈 or 吗, whose components hold it
}

TEST_F(ListingTest, AnEmptyValueListsTheRecordsWithAnEmptyField) {
  form.BitBtn1Click();
  form.ListCharsByValue("");
  EXPECT_EQ(ColumnOfRecords(1), GbkTexts({"丂"}));
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), "");
}

// A database cut before its title line: the listing and the search read both header lines all
// the same, and the first one missing ends them with the list's index error.
TEST_F(ListingTest, ADatabaseWithoutItsHeaderLinesFailsWithTheListIndexError) {
  struct Case {
    const char* database;
    const char* error;
  };
  const Case cases[] = {{"", "List index out of bounds (0)"},
                        {"C2,C8,N3,C2,C20", "List index out of bounds (1)"}};
  const std::function<void()> actions[] = {
      [&] {
        form.BitBtn1Click();
        form.ListCharsByValue(Gbk("hǎo"));
      },
      [&] {
        form.Edit1.SetText(Gbk("女"));
        form.Edit1DblClick();
      }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    form.ListBox0.SetText(c.database);
    for (const auto& action : actions) {
      try {
        action();
        ADD_FAILURE() << "listed without the header lines";
      } catch (const PlatformError& error) {
        EXPECT_EQ(error.Message(), c.error);
      }
    }
    EXPECT_TRUE(form.dialogs().messages.empty());
  }
}

TEST_F(ListingTest, ComponentSearch) {
  struct Case {
    const char* components;
    std::vector<std::string_view> characters;
  };
  const Case cases[] = {
      {"女子", {"好", "好"}},
      {"子子", {"好", "好", "子"}},  // a component twice counts once
      {"马女", {"妈"}},
      {"口", {"吗", "品", "口"}},  // field 1 and field 4 count as well as field 5
      {"胡", {"湖", "胡"}},
      {"好", {"好", "好"}},  // 昂's record holds the bytes of 好 only across a boundary
      {"女a", {"好", "好", "妈"}},  // a last odd byte plays no part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components);
    form.Edit1.SetText(Gbk(c.components));
    form.Edit1DblClick();
    std::vector<Text> characters;
    for (std::string_view ch : c.characters) characters.push_back(Gbk(ch));
    EXPECT_EQ(ColumnOfRecords(1), characters);
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), "");
    EXPECT_EQ(form.StringGrid1.ColWidth(0), 52);
    EXPECT_EQ(form.StringGrid1.ColWidth(4), 52);
    EXPECT_EQ(form.StringGrid1.ColWidth(5), 1);
    EXPECT_EQ(form.StringGrid1.FixedRows(), 2);
    EXPECT_EQ(form.Label1.Caption(),
              Gbk("双击“拼音”或“笔划数”或“部首”列，则按“拼音”或“笔划数”或“部首”排序；双击选择的汉字，"
                  "得到该汉字的解释。"));
  }
  EXPECT_TRUE(form.dialogs().messages.empty());
}

// The character, radical and components are searched as one joined text: a piece may stand
// across a seam between two of them, an empty radical included, or within one of them.
TEST_F(ListingTest, ComponentsAcrossTheSeamsOfTheJoinedFields) {
  form.ListBox0.SetText(
      "C2,C8,N3,C2,C20\r\nt,t,t,t,t\r\n"
      "x,p,1,y,zw\r\n"    // joined xyzw: xy across the first seam, yz across the second
      "abc,p,1,,de\r\n"   // joined abcde: cd across a seam around an empty radical
      "ab,p,1,cd,ef\r\n"  // joined abcdef
      "q,p,1,r,\r\n");    // joined qr: no components
  struct Case {
    const char* text;
    std::vector<Text> characters;
  };
  const Case cases[] = {
      {"xy", {"x"}},           {"yz", {}},     {"zw", {"x"}},   {"cd", {"abc", "ab"}},
      {"bc", {}},              {"qr", {"q"}},  {"rq", {}},      {"abcd", {"abc", "ab"}},
      {"efab", {"ab"}},        {"de", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form.Edit1.SetText(c.text);
    form.Edit1DblClick();
    if (c.characters.empty()) {
      EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));  // nothing found
    } else {
      EXPECT_EQ(ColumnOfRecords(1), c.characters);
    }
  }
}

TEST_F(ListingTest, OneByteListsEveryRecord) {
  form.Edit1.SetText("a");
  form.Edit1DblClick();
  EXPECT_EQ(form.StringGrid1.RowCount(), form.ListBox0.Count());
}

TEST_F(ListingTest, SearchWithoutResultFallsBackToTheQuweiTable) {
  Text hintWhileShown;
  Text keyWhileShown;
  form.dialogs().onShow = [&] {
    hintWhileShown = form.Label1.Caption();
    keyWhileShown = form.StringGrid1.Cell(0, 1);
  };
  // A one-byte character before a two-byte one makes every piece straddle two characters.
  const Text text = "a" + Gbk("女子");
  form.Edit1.SetText(text);
  form.Edit1DblClick();
  ASSERT_EQ(form.dialogs().messages.size(), 1u);
  EXPECT_EQ(form.dialogs().messages[0], Gbk("没有含\"") + text + Gbk("\"这些字元的汉字"));
  EXPECT_EQ(keyWhileShown, Gbk("区位码"));
  EXPECT_EQ(hintWhileShown, Gbk("双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。"));
  EXPECT_EQ(form.Label1.Caption().substr(0, 4), Gbk("双击"));
  EXPECT_NE(form.Label1.Caption(), hintWhileShown);  // the search's own hint comes after the box
  EXPECT_EQ(form.Edit1.GetText(), text);
  EXPECT_EQ(form.StringGrid1.RowCount(), 722);
}

TEST_F(ListingTest, AnEmptyBoxSearchesNothing) {
  form.BitBtn2Click();
  form.Edit1DblClick();
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("笔划数"));
  EXPECT_TRUE(form.dialogs().messages.empty());
  EXPECT_EQ(form.Label1.Caption().substr(0, 4), Gbk("双击"));
}

TEST_F(ListingTest, TheHintUnderTheBoxFollowsItsText) {
  form.Edit1.SetText(Gbk("女"));
  EXPECT_EQ(form.Label6.Caption(), Gbk("双击字元输入框，得到含这些字元的全部汉字"));
  form.Edit1.SetText("");
  EXPECT_EQ(form.Label6.Caption(), "");
}

// The size of what the grid lists, and no size for the views, even those with a listing's titles.
TEST_F(ListingTest, AListingKnowsItsSizeAndAViewHasNone) {
  const struct {
    std::function<void(TForm1&)> show;
    std::optional<int> size;
  } cases[] = {
      {[](TForm1& f) { f.BitBtn2Click(); f.ListCharsByValue(Gbk("6")); }, 4},
      {[](TForm1& f) { f.BitBtn1Click(); f.ListCharsByValue(Gbk("xyz")); }, 0},
      {[](TForm1& f) { f.Edit1.SetText(Gbk("口")); f.Edit1DblClick(); }, 3},
      {[](TForm1& f) { f.LookUp(Gbk("好口")); }, 3},
      {[](TForm1& f) { f.BitBtn5Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn6Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn8Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn1Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn2Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn3Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn4Click(); }, std::nullopt},
      {[](TForm1& f) { f.BitBtn7Click(); }, std::nullopt},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    cases[k].show(form);
    EXPECT_EQ(form.ListingSize(), cases[k].size) << "case " << k;
  }
}
