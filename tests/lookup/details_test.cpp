// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

class DetailsTest : public StartedFormTest {};

// Builds a character from its two bytes, so the code lines below can be tried on exact byte pairs,
// including ones that are not characters at all.
Text Bytes(int lead, int trail) { return {static_cast<char>(lead), static_cast<char>(trail)}; }

}  // namespace

TEST_F(DetailsTest, ACharactersRecordFillsThePanel) {
  // The index view hides the panel first, so the visibility check shows that ShowCharInfo brings
  // it back.
  form.BitBtn1Click();  // an index view hides the panel
  form.ShowCharInfo(Gbk("好"));
  EXPECT_TRUE(form.Panel1.Visible());
  EXPECT_EQ(form.Label2.Caption(), Gbk("好"));
  EXPECT_EQ(form.Label3.Caption(), Gbk("hǎo 6划 部首:女"));  // the first of its two records
  // The area-position code is each byte less 0xA0: 0xBA gives 26 and 0xC3 gives 35, so 2635.
  EXPECT_EQ(form.Label4.Caption(), Gbk("机内码:$BAC3  区位码:2635"));
  EXPECT_EQ(form.Label7.Caption(), "");
}

TEST_F(DetailsTest, VariantPasses) {
  struct Case {
    const char* character;
    const char* variant;
  };
  const Case cases[] = {
      {"东", "繁体：東"},  // column 1: the first pass wins
      {"發", "简体：发"},  // inside a column 2 of several forms
      {"髮", "简体：发"},
      {"口", ""},          // in neither column
  };
  for (const Case& c : cases) {
    Text text = Gbk(c.character);
    // FindVariantForm rewrites its argument in place. When no variant is found, the text stays as
    // given.
    form.FindVariantForm(text);
    EXPECT_EQ(text, *c.variant ? Gbk(c.variant) : Gbk(c.character)) << c.character;
  }
  form.ShowCharInfo(Gbk("东"));
  EXPECT_EQ(form.Label7.Caption(), Gbk("繁体：東"));
  form.ShowCharInfo(Gbk("口"));
  EXPECT_EQ(form.Label7.Caption(), "");
}

TEST_F(DetailsTest, FirstRowWinsAndColumnOneBeforeColumnTwo) {
  Grid& table = form.StringGrid2;
  // Two rows are added after the table's own. 發 is then found again in a later row, and 髮 sits in
  // column 1 there, which is searched through every row before column 2 is.
  table.SetRowCount(8);
  table.SetCell(1, 6, Gbk("冬"));
  table.SetCell(2, 6, Gbk("發"));  // 發 stands in column 2 of row 4 already
  table.SetCell(1, 7, Gbk("髮"));  // 髮 stands in column 2 of row 4 too, but here in column 1
  table.SetCell(2, 7, Gbk("鬀"));
  Text text = Gbk("發");
  form.FindVariantForm(text);
  EXPECT_EQ(text, Gbk("简体：发"));
  text = Gbk("髮");
  form.FindVariantForm(text);
  EXPECT_EQ(text, Gbk("繁体：鬀"));
}

TEST_F(DetailsTest, CodeLines) {
  struct Case {
    Text character;
    const char* codeLine;
  };
  const Case cases[] = {
      {Bytes(0xB0, 0xA1), "机内码:$B0A1  区位码:1601"},
      {Bytes(0xF7, 0xFE), "机内码:$F7FE  区位码:8794"},
      {Bytes(0x81, 0x40), "机内码:$8140"},  // outside GB2312
      {Bytes(0xB0, 0xA0), "机内码:$B0A0"},  // position 0
      {Bytes(0xA1, 0xA1), "机内码:$A1A1"},  // zone 1 is no character zone
  };
  // Each code becomes a record of its own, with itself as radical, so ShowCharInfo finds a record
  // for every byte pair.
  Text database = Gbk("C2,C8,N3,C2,C20\r\n汉字,拼音,笔划数,部首,字元\r\n");
  for (const Case& c : cases) database += c.character + ",p,1," + c.character + ",\r\n";
  form.ListBox0.SetText(database);
  for (const Case& c : cases) {
    form.ShowCharInfo(c.character);
    EXPECT_EQ(form.Label4.Caption(), Gbk(c.codeLine));
  }
}

TEST_F(DetailsTest, SymbolCodeLines) {
  struct Case {
    Text symbol;
    const char* codeLine;
  };
  // Zone and position are written without leading zeros: 0xA1A1 gives 1 and 1, so 101. 0xA9EF
  // gives 9 and 79, so 979.
  const Case cases[] = {
      {Bytes(0xA1, 0xA1), "机内码:$A1A1  区位码:101"},
      {Bytes(0xA9, 0xEF), "机内码:$A9EF  区位码:979"},
      {Bytes(0xAA, 0xA1), "机内码:$AAA1"},
      {Bytes(0xA8, 0x40), "机内码:$A840"},
  };
  for (const Case& c : cases) {
    // Label7 is filled before each call, so the check shows that ShowSymbolCode empties it.
    form.Label7.SetCaption("old");
    form.ShowSymbolCode(c.symbol);
    EXPECT_EQ(form.Label4.Caption(), Gbk(c.codeLine));
    EXPECT_EQ(form.Label2.Caption(), c.symbol);
    EXPECT_EQ(form.Label7.Caption(), "");
  }
}

TEST_F(DetailsTest, ACharacterWithoutRecordKeepsTheLabels) {
  form.ShowCharInfo(Gbk("东"));
  form.Label2.SetCaption("");
  form.Label3.SetCaption("");
  form.Panel1.SetVisible(false);
  // 東 has no record, so Label2 keeps the emptied caption. 0xB6AB still gives 22 and 11 in the code
  // line, and its variant pass still runs.
  form.ShowCharInfo(Gbk("東"));
  EXPECT_TRUE(form.Panel1.Visible());
  EXPECT_EQ(form.Label2.Caption(), "");
  EXPECT_EQ(form.Label4.Caption(), Gbk("机内码:$B6AB  区位码:2211"));
  EXPECT_EQ(form.Label7.Caption(), Gbk("繁体：東"));
}

TEST_F(DetailsTest, ARecordWithTwoFields) {
  // The record has no stroke count or radical, so both places in the caption stay empty.
  form.ListBox0.SetText(Gbk("d\r\nt\r\n好,hǎo\r\n"));
  form.ShowCharInfo(Gbk("好"));
  EXPECT_EQ(form.Label3.Caption(), Gbk("hǎo 划 部首:"));
}
