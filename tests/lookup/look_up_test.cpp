// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The find box on the small dictionary: which rule a query takes, and what each rule shows.
#include <gtest/gtest.h>

#include "lookup/look_up_query.h"
#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

const char kSearchHint[] =
    "双击“拼音”或“笔划数”或“部首”列，则按“拼音”或“笔划数”或“部首”排序；双击选择的汉字，得到该汉字"
    "的解释。";

class LookUpTest : public StartedFormTest {
 protected:
  void LookUp(std::string_view utf8) { form.LookUp(Gbk(utf8)); }
  std::vector<Text> Listed() const { return ColumnOfRecords(1); }
  std::vector<Text> Readings() const { return ColumnOfRecords(2); }
};

struct ListingCase {
  const char* query;
  const char* viewKey;
  std::vector<std::string_view> characters;
  std::vector<std::string_view> readings;
  int hiddenColumn;  // besides the components; 0 for none
};

}  // namespace

TEST_F(LookUpTest, EachKindOfQueryListsItsRecords) {
  const ListingCase cases[] = {
      // Characters, in the order typed, each once, with all their records.
      {"口好", "", {"口", "好", "好"}, {"kǒu", "hǎo", "hào"}, 0},
      {"好口好", "", {"好", "好", "口"}, {"hǎo", "hào", "kǒu"}, 0},
      {"丐好", "", {"好", "好"}, {"hǎo", "hào"}, 0},  // 丐 has no record
      // Pinyin with a tone, in each way of writing one; ü as v or u:.
      {"hǎo", "hǎo", {"好"}, {"hǎo"}, 2},
      {"hao3", "hǎo", {"好"}, {"hǎo"}, 2},
      {"HAO3", "hǎo", {"好"}, {"hǎo"}, 2},
      {"hu2", "hú", {"湖", "胡"}, {"hú", "hú"}, 2},
      {"ma5", "ma", {"吗"}, {"ma"}, 2},
      {"ma0", "ma", {"吗"}, {"ma"}, 2},
      // Pinyin without a tone: every reading, first tone first, the neutral tone last.
      {"ma", "ma", {"妈", "马", "吗"}, {"mā", "mǎ", "ma"}, 0},
      {"Hao", "hao", {"好", "好"}, {"hǎo", "hào"}, 0},
      // A stroke count up to the largest, 12.
      {"6", "6", {"好", "好", "妈", "吗"}, {"hǎo", "hào", "mā", "ma"}, 3},
      {"12", "12", {"湖"}, {"hú"}, 3},
      // Codes of every kind, at the edges of their ranges.
      {"$BAC3", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"bac3", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"0xBAC3", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"2635", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"U+597D", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"u+597d", "", {"好", "好"}, {"hǎo", "hào"}, 0},
      {"$8140", "", {"丂"}, {""}, 0},  // the first GBK code
      {"U+4E02", "", {"丂"}, {""}, 0},
      // Blanks and ideographic spaces around the query.
      {" \t好　", "", {"好", "好"}, {"hǎo", "hào"}, 0},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.query);
    form.BitBtn6Click();
    LookUp(c.query);
    EXPECT_TRUE(form.dialogs().messages.empty());
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk(c.viewKey));
    EXPECT_EQ(Listed(), GbkTexts(c.characters));
    EXPECT_EQ(Readings(), GbkTexts(c.readings));
    EXPECT_EQ(form.StringGrid1.FixedRows(), 2);
    for (int col = 1; col <= 4; ++col) {
      EXPECT_EQ(form.StringGrid1.ColWidth(col), col == c.hiddenColumn ? 1 : 52) << col;
    }
    if (c.hiddenColumn == 0) {
      EXPECT_EQ(form.Label1.Caption(), Gbk(kSearchHint));
    }
  }
}

// A count below the largest lists as the stroke-count index does, also when no record has it.
TEST_F(LookUpTest, AStrokeCountNoRecordHoldsListsNothing) {
  LookUp("10");
  EXPECT_TRUE(form.dialogs().messages.empty());
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("10"));
  EXPECT_EQ(form.StringGrid1.RowCount(), 2);
}

TEST_F(LookUpTest, CharactersShowTheFirstOnesDetailsWithoutCopying) {
  form.Label7.SetCaption("old");
  LookUp("马口");
  EXPECT_EQ(form.Label2.Caption(), Gbk("马"));
  EXPECT_EQ(form.Label3.Caption(), Gbk("mǎ 3划 部首:马"));
  EXPECT_EQ(form.Label7.Caption(), Gbk("繁体：馬"));
  EXPECT_EQ(form.Label4.Caption(), Gbk("机内码:$C2ED  区位码:3477"));
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{});  // 马 has no entry: the pane is emptied

  LookUp("好");
  EXPECT_EQ(form.memo1.Lines(), GbkTexts({"好", "hǎo hào", "good; well"}));
  EXPECT_TRUE(form.clipboard().texts.empty());
  EXPECT_TRUE(form.Panel1.Visible());
}

// A symbol has no record: its codes are shown as the symbol table shows them, and the grid keeps
// its view when nothing else of the query has a record.
TEST_F(LookUpTest, SymbolsShowTheirCodes) {
  const struct {
    const char* query;
    const char* symbol;
    const char* codes;
  } cases[] = {
      {"，", "，", "机内码:$A3AC  区位码:312"},
      {"0101", "　", "机内码:$A1A1  区位码:101"},
      {"$A1A1", "　", "机内码:$A1A1  区位码:101"},
      {"，，", "，", "机内码:$A3AC  区位码:312"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    form.BitBtn3Click();
    LookUp(c.query);
    EXPECT_TRUE(form.dialogs().messages.empty());
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("部首"));
    EXPECT_EQ(form.Label2.Caption(), Gbk(c.symbol));
    EXPECT_EQ(form.Label4.Caption(), Gbk(c.codes));
    EXPECT_TRUE(form.Panel1.Visible());
  }

}

// A query that holds Chinese characters looks them up, whatever else stands among them, and
// tells what it left aside; the rest alone is never read as pinyin, a count or a code.
TEST_F(LookUpTest, CharactersAreLookedUpAmongAnythingElse) {
  const struct {
    const char* query;
    std::vector<std::string_view> listed;
    const char* shown;
    const char* skipped;
  } cases[] = {
      {"好a", {"好", "好"}, "好", "a"},
      {"好 口", {"好", "好", "口"}, "好", ""},
      {"，好", {"好", "好"}, "好", "，"},
      {"妈妈好！！ ok 12", {"妈", "好", "好"}, "妈", "！ok12"},
      {"hao3 口", {"口"}, "口", "hao3"},
      {"U+597D 口", {"口"}, "口", "U+597D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    LookUp(c.query);
    EXPECT_TRUE(form.dialogs().messages.empty());
    EXPECT_EQ(Listed(), GbkTexts(c.listed));
    EXPECT_EQ(form.Label2.Caption(), Gbk(c.shown));
    EXPECT_EQ(form.SkippedByLookUp(), Gbk(c.skipped));
  }
  // Nothing is left aside by a query of one kind, nor by one that finds nothing.
  for (const char* query : {"hao3", "，", "12", "口好", "丐a"}) {
    LookUp(query);
    EXPECT_EQ(form.SkippedByLookUp(), Text()) << query;
  }
}

TEST_F(LookUpTest, AQueryThatFindsNothingSaysSoAndChangesNothingElse) {
  for (const char* query : {"xyz", "hao6", "13", "0", "9595", "$FEFE", "$7F40", "U+D55C",
                            "U+110000", "丐", "丐 hao3", "qiong4", "ok！"}) {
    SCOPED_TRACE(query);
    form.BitBtn5Click();
    form.dialogs().messages.clear();
    LookUp(query);
    EXPECT_EQ(form.dialogs().messages,
              std::vector<Text>{Gbk("没有查到\"") + Gbk(query) + Gbk("\"的汉字或符号")});
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
    EXPECT_EQ(form.Label2.Caption(), Gbk("字"));
  }
}

TEST_F(LookUpTest, AnEmptyQueryDoesNothing) {
  for (const char* query : {"", "   ", "　\t"}) {
    LookUp(query);
    EXPECT_TRUE(form.dialogs().messages.empty()) << query;
    EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  }
}

// The forms of pinyin that the listings above do not reach: ü and the letters GBK lacks.
TEST(LookUpQueryTest, PinyinIsReadInEveryWayItIsWritten) {
  const struct {
    const char* query;
    const char* syllable;  // as the database writes it, with the query's tone or the neutral tone
    bool toned;
  } cases[] = {
      {"lv4", "lǜ", true}, {"lu:4", "lǜ", true}, {"LV4", "lǜ", true},    {"lǜ", "lǜ", true},
      {"lv", "lü", false}, {"lü", "lü", false},  {"nu:e", "nüe", false}, {"m2", "m2", true},
      {"ê1", "ê1", true},  {"hm", "hm", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const std::optional<PinyinQuery> pinyin = ParsePinyinQuery(Gbk(c.query));
    ASSERT_TRUE(pinyin);
    EXPECT_EQ(pinyin->toned, c.toned);
    bool rewritten = false;
    EXPECT_EQ(SyllableToGbk(pinyin->syllable, rewritten), Gbk(c.syllable));
  }
  for (const char* query : {"hao6", "h ao", "好", "1", "lv:4", ""}) {
    EXPECT_FALSE(ParsePinyinQuery(Gbk(query))) << query;
  }
}
