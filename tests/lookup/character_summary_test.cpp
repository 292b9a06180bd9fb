// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

class CharacterSummaryTest : public StartedFormTest {};

}  // namespace

TEST_F(CharacterSummaryTest, ACharacterIsSummedUpFromItsOwnRecords) {
  struct Case {
    const char* character;
    std::vector<std::string_view> readings;
    const char* strokes;
    const char* radical;
  };
  const Case cases[] = {
      {"好", {"hǎo", "hào"}, "6", "女"},  // both records' readings, in file order
      {"口", {"kǒu"}, "3", "口"},         // not the records whose radical it is
      {"丂", {}, "2", "一"},              // a record without a reading
  };
  for (const Case& c : cases) {
    const std::optional<CharacterSummary> summary = form.SummaryOf(Gbk(c.character));
    ASSERT_TRUE(summary) << c.character;
    EXPECT_EQ(summary->readings, GbkTexts(c.readings)) << c.character;
    EXPECT_EQ(summary->strokes, Gbk(c.strokes)) << c.character;
    EXPECT_EQ(summary->radical, Gbk(c.radical)) << c.character;
  }
}

TEST_F(CharacterSummaryTest, TextsWithoutARecordOfTheirOwnHaveNone) {
  for (const char* text : {
           "谩",    // only a radical of another record
           "马马",  // two characters
           "hǎo",   // a reading
           "6",     // a stroke count, which stands after a comma in every record of 好
           "1600",  // a row label of the qu-wei table
           "",
       }) {
    EXPECT_FALSE(form.SummaryOf(Gbk(text))) << text;
  }
}

TEST_F(CharacterSummaryTest, ADatabaseOfHeadersAloneHasNoSummaries) {
  form.ListBox0.SetText(Gbk("C2,C8,N3,C2,C20\r\n汉字,拼音,笔划数,部首,字元\r\n"));
  EXPECT_FALSE(form.SummaryOf(Gbk("好")));
  form.ListBox0.Clear();
  EXPECT_FALSE(form.SummaryOf(Gbk("好")));
}
