// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites written out for a spreadsheet, a flash-card program or plain text.
#include "state/export_formats.h"

#include <gtest/gtest.h>

namespace {

// kGood has commas to quote, kQuoted a quote, a tab and a CR LF inside one field, and kBare an
// empty pinyin and meaning.
const CharacterCard kGood{"好", "hǎo, hào", "6", "女", "U+597D", "good, excellent, fine"};
const CharacterCard kQuoted{"曰", "yuē",    "4",
                            "曰", "U+66F0", "to say; \"to speak\"\tcalled\r\nnamed"};
const CharacterCard kBare{"丂", "", "2", "一", "U+4E02", ""};

// Only the last extension counts, in any letter case; ".text", a name without a dot and a trailing
// ".bak" give no format.
TEST(ExportFormatsTest, TheExtensionNamesTheFormatInAnyCase) {
  struct Case {
    const char* file;
    std::optional<ExportFormat> format;
  };
  const Case cases[] = {
      {"cards.csv", ExportFormat::kCsv},
      {"dir.x/Cards.TSV", ExportFormat::kTsv},
      {"list.txt", ExportFormat::kText},
      {"list.Txt", ExportFormat::kText},
      {"list", std::nullopt},
      {"list.text", std::nullopt},
      {"csv", std::nullopt},
      {"list.csv.bak", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExportFormatOf(c.file), c.format) << c.file;
}

// The table uses CR LF line ends under a fixed header; a field with commas, or with quotes and
// line breaks, is wrapped in quotes with each inner quote doubled, and empty fields stay empty.
TEST(ExportFormatsTest, ASpreadsheetTableHasAHeaderAndQuotesWhatNeedsIt) {
  const CharacterCard cards[] = {kGood, kQuoted, kBare};
  EXPECT_EQ(ExportText(cards, ExportFormat::kCsv),
            "character,pinyin,strokes,radical,codepoint,meaning\r\n"
            "好,\"hǎo, hào\",6,女,U+597D,\"good, excellent, fine\"\r\n"
            "曰,yuē,4,曰,U+66F0,\"to say; \"\"to speak\"\"\tcalled\r\nnamed\"\r\n"
            "丂,,2,一,U+4E02,\r\n");
}

// Each card is front, tab, back, tab, tag; the back joins pinyin and meaning with " — ", and each
// tab, CR or LF in the meaning becomes a space so a card stays on one line. With neither pinyin
// nor meaning the back is empty.
TEST(ExportFormatsTest, FlashCardsAreOneLineEachWithFrontBackAndTags) {
  const CharacterCard cards[] = {kGood, kQuoted, kBare};
  EXPECT_EQ(ExportText(cards, ExportFormat::kTsv),
            "好\thǎo, hào — good, excellent, fine\tveskora\n"
            "曰\tyuē — to say; \"to speak\" called  named\tveskora\n"
            "丂\t\tveskora\n");
}

// Plain text needs only the characters, so NeedsFacts is false for it; the table still writes its
// header when there are no cards.
TEST(ExportFormatsTest, PlainTextIsTheCharactersOneALine) {
  const CharacterCard cards[] = {kGood, kQuoted, kBare};
  EXPECT_EQ(ExportText(cards, ExportFormat::kText), "好\n曰\n丂\n");
  EXPECT_EQ(ExportText({}, ExportFormat::kText), "");
  EXPECT_EQ(ExportText({}, ExportFormat::kCsv),
            "character,pinyin,strokes,radical,codepoint,meaning\r\n");
  EXPECT_FALSE(NeedsFacts(ExportFormat::kText));
  EXPECT_TRUE(NeedsFacts(ExportFormat::kCsv));
}

}  // namespace
