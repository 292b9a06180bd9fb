// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/checks/data_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "datagen/datagen_error.h"
#include "datagen/error_of.h"
#include "platform/gbk.h"

namespace {

const char* const kHeader = "C2,C8,N3.0,C2,C40\r\n汉字,拼音,笔划数,部首,字元\r\n";

Text Database(const std::string& records) {
  return Gbk(kHeader + records);
}

}  // namespace

TEST(CheckDatabaseTest, NamesTheCharacterAndTheRuleARecordBreaks) {
  // Both records are valid, and the second has an empty fifth field: an empty component list
  // passes, while an empty fourth field does not.
  EXPECT_EQ(ErrorOf([] { CheckDatabase(Database("好,hǎo,6,女,女子\r\n口,kǒu,3,口,\r\n")); }),
            "passes");
  // Each case pairs one record with the text expected after its line number. The parenthesised
  // name is the raw first field even where that field breaks the one-character rule, as with 好好
  // and a.
  const std::pair<const char*, const char*> cases[] = {
      {"好,hǎo,6,女", "(好): a record has exactly five fields"},
      {"好,hǎo,6,女,女子,子", "(好): a record has exactly five fields"},
      {"好好,hǎo,6,女,女子", "(好好): field 1 is one character"},
      {"a,hǎo,6,女,女子", "(a): field 1 is one character"},
      {"好,,6,女,女子", "(好): field 2 is one pinyin"},
      {"好,hǎo hào,6,女,女子", "(好): field 2 is one pinyin"},
      {"好,hǎo,six,女,女子", "(好): field 3 is a stroke count"},
      {"好,hǎo,,女,女子", "(好): field 3 is a stroke count"},
      {"好,hǎo,6,,女子", "(好): field 4 is one radical"},
      {"好,hǎo,6,女,女a", "(好): field 5 holds two-byte characters only"},
      {"好,hǎo,6,女,女好", "(好): a character is not its own component"},
  };
  // Each record gets its own CR LF, so the line-end check cannot fail and only the named rule can.
  for (const auto& [record, rule] : cases) {
    Text database = Database(std::string(record) + "\r\n");
    EXPECT_EQ(ErrorOf([&] { CheckDatabase(database); }), std::string("veskjnm.mwt line 3 ") + rule)
        << record;
  }
}

TEST(CheckDatabaseTest, RefusesBrokenHeadersAndLineEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {"C2,C8,C3,C2,C40\r\n汉字,拼音,笔划数,部首,字元\r\n好,hǎo,6,女,\r\n",
       "veskjnm.mwt line 1: field 3 needs an N descriptor"},
      {"C2,C8,N3,C2,C40\r\n汉字,拼音,笔划数,部首,字元\r\n好,hǎo,6,女,\r\n",
       "veskjnm.mwt line 1: descriptor does not convert"},
      {"C2,C8,N3.0,C2,C40\r\n汉字,拼音,笔画数,部首,字元\r\n好,hǎo,6,女,\r\n",
       "veskjnm.mwt line 2: titles must be 汉字,拼音,笔划数,部首,字元"},
      {"C2,C8,N3.0,C2,C40\r\n汉字,拼音,笔划数,部首,字元\r\n",
       "veskjnm.mwt line 3: the database needs records"},
      {std::string(kHeader) + "好,hǎo,6,女,\n口,kǒu,3,口,\r\n",
       "veskjnm.mwt line 3: a line holds CR, LF, NUL or Ctrl-Z"},
      {std::string(kHeader) + "好,hǎo,6,女,", "veskjnm.mwt line 3: the last line has no CR LF"},
  };
  for (const auto& [text, message] : cases) {
    Text database = Gbk(text);
    EXPECT_EQ(ErrorOf([&] { CheckDatabase(database); }), message) << text;
  }
}

TEST(CheckTypedTableTest, EveryLineHasAFieldPerColumnAndEveryDescriptorConverts) {
  // maxColumns defaults to 99. The two M8.0 cases at the end show that the same table fails with
  // 31 and passes with the default.
  auto check = [](const std::string& table, size_t maxColumns = 99) {
    return ErrorOf([&] { CheckTypedTable("veskzy.dhf", Gbk(table), maxColumns); });
  };
  EXPECT_EQ(check("C2,C8,N3.0\r\n字元,拼音,笔划数\r\n口,kǒu,3\r\n"), "passes");
  EXPECT_EQ(check("C2,C8,N3.0\r\n字元,拼音,笔划数\r\n口,kǒu\r\n"),
            "veskzy.dhf line 3 (口): a line needs exactly one field per column");
  EXPECT_EQ(check("C2,C8,N3.0\r\n字元,拼音\r\n口,kǒu,3\r\n"),
            "veskzy.dhf line 2 (字元): a line needs exactly one field per column");
  // The descriptor line is checked by form, and each bad descriptor is quoted: N3 lacks its
  // decimals, c8 is lower case and C6.0 puts decimals on a C field.
  EXPECT_EQ(check("C2,C8,N3\r\n字元,拼音,笔划数\r\n口,kǒu,3\r\n"),
            "veskzy.dhf line 1: descriptor 'N3' does not convert");
  EXPECT_EQ(check("C2,c8,N3.0\r\n字元,拼音,笔划数\r\n口,kǒu,3\r\n"),
            "veskzy.dhf line 1: descriptor 'c8' does not convert");
  EXPECT_EQ(check("C2,C6.0,N3.0\r\n字元,拼音,笔划数\r\n口,kǒu,3\r\n"),
            "veskzy.dhf line 1: descriptor 'C6.0' does not convert");
  EXPECT_EQ(check("C2,C8,N3.0\r\n字元,拼音,笔划数\r\n"),
            "veskzy.dhf line 3: a table needs at least one record");
  // A last record of nothing but commas is refused, even though it has one field per column.
  EXPECT_EQ(check("C2,C8,N3.0\r\n字元,拼音,笔划数\r\n口,kǒu,3\r\n,,\r\n"),
            "veskzy.dhf line 4: the last record is empty");
  // The variant table goes through LinesToGrid, whose width rule does not take "M8.0".
  EXPECT_EQ(check("C2,M8.0\r\n简体,繁体\r\n东,東\r\n", 31),
            "veskzy.dhf line 1: descriptor 'M8.0' does not convert");
  EXPECT_EQ(check("C2,M8.0\r\n简体,繁体\r\n东,東\r\n"), "passes");
}

TEST(CheckExplanationTest, EntriesNeedAHeadingAFewBodyLinesAndACaret) {
  // Headings are matched against the first field of these two records only, so 女 is no valid
  // heading below.
  const Text database = Database("好,hǎo,6,女,女子\r\n口,kǒu,3,口,\r\n");
  auto check = [&](const std::string& text) {
    return ErrorOf([&] { CheckExplanation(Gbk(text), database); });
  };
  // A leading source line, blank lines and a body line of several characters all pass, and 口's
  // entry shows that a body may be empty.
  EXPECT_EQ(check("取自 CC-CEDICT\r\n\r\n好\r\n读音：hǎo\r\n\r\n^\r\n口\r\n^\r\n"), "passes");
  // Line numbers count from the start of the text, and the parenthesised character is the heading
  // of the entry the line falls in. The x case shows that a single ASCII letter counts as a single
  // character, and \x1A is the Ctrl-Z.
  const std::pair<std::string, std::string> cases[] = {
      {"好\r\n女\r\n^\r\n", "veskzd.txt line 2 (好): a body line may not be a single character"},
      {"好\r\nx\r\n^\r\n", "veskzd.txt line 2 (好): a body line may not be a single character"},
      {"好\r\n读音\r\n", "veskzd.txt line 3 (好): the last entry has no \"^\""},
      {"女\r\n读音\r\n^\r\n", "veskzd.txt line 1 (女): heading of no record"},
      {"好\r\n读音\r\n^\r\n好\r\n读音\r\n^\r\n", "veskzd.txt line 4 (好): a second entry"},
      {"好\r\n读音\r\n^\r\n读音\r\n", "veskzd.txt line 4 (好): text after the entry's \"^\""},
      {"^\r\n好\r\n^\r\n", "veskzd.txt line 1: \"^\" before any entry"},
      {"取自 CC-CEDICT\r\n", "veskzd.txt line 1: no entry at all"},
      {"好\r\n读音\x1A\r\n^\r\n", "veskzd.txt line 2: a line holds CR, LF, NUL or Ctrl-Z"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_EQ(check(text), message) << text;

  std::string body;
  for (int line = 0; line < 999; ++line)
    body += "读音\r\n";
  EXPECT_EQ(check("好\r\n" + body + "^\r\n"), "passes");
  EXPECT_EQ(check("好\r\n" + body + "读音\r\n^\r\n"),
            "veskzd.txt line 1001 (好): more than 999 body lines");
}
