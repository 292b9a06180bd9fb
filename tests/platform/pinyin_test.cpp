// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pinyin.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace {

// `reading` is marked pinyin in UTF-8. `rewritten` tells whether the GBK form replaced the tone
// mark with a digit.
struct MarkedCase {
  const char* reading;
  const char* gbkUtf8;  // what the record holds, shown as UTF-8
  bool rewritten;
};

}  // namespace

// Marks such as ǎ, ǜ, ń and ň stay as they are. The ê and m/n readings here become the base
// letters plus a tone digit, for example ế to ê2 and ǹg to ng4.
TEST(PinyinTest, ReadingsKeepTheirMarksWhereGbkHasTheLetters) {
  const MarkedCase cases[] = {
      {"hǎo", "hǎo", false}, {"lǜ", "lǜ", false}, {"nǚ", "nǚ", false}, {"ńg", "ńg", false},
      {"ň", "ň", false},     {"de", "de", false}, {"ê̄", "ê1", true},   {"ế", "ê2", true},
      {"ê̌", "ê3", true},     {"ề", "ê4", true},   {"ḿ", "m2", true},   {"m̀", "m4", true},
      {"ǹ", "n4", true},     {"ǹg", "ng4", true},
  };
  for (const MarkedCase& c : cases) {
    std::optional<Syllable> syllable = ParseMarkedSyllable(c.reading);
    ASSERT_TRUE(syllable) << c.reading;
    // The flag starts false in each case, so the value checked after the call is this case's
    // result.
    bool rewritten = false;
    EXPECT_EQ(GbkToUtf8(SyllableToGbk(*syllable, rewritten)), c.gbkUtf8) << c.reading;
    EXPECT_EQ(rewritten, c.rewritten) << c.reading;
  }
}

// The marked parser refuses empty text, two syllables, two marks, capitals, tone digits,
// punctuation, invalid bytes and overlong letters. The numbered parser refuses a missing digit, a
// tone of 6 and non-letters.
TEST(PinyinTest, RefusesWhatIsNoSingleLowerCaseSyllable) {
  for (const char* text : {"", "hǎo hào", "hǎǒ", "Hǎo", "hao3", "hǎo,", "\xff", "abcdefgh"}) {
    EXPECT_FALSE(ParseMarkedSyllable(text)) << text;
  }
  for (const char* text : {"", "3", "hao", "hao6", "ha-o3", "好3"}) {
    EXPECT_FALSE(ParseNumberedSyllable(text)) << text;
  }
}

// The mark goes on a or e, else on the o of ou, else on the last vowel: hao3 becomes hǎo, xiu1
// becomes xiū, gui4 becomes guì. Both u: and v give ü, tones 5 and 0 give no mark, and capitals
// are lowered.
TEST(PinyinTest, NumberedSyllablesGetTheMarkWherePinyinPutsIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"hao3", "hǎo"}, {"guo2", "guó"}, {"gou3", "gǒu"},  {"xiu1", "xiū"}, {"gui4", "guì"},
      {"lu:4", "lǜ"},  {"lv3", "lǚ"},   {"nu:e4", "nüè"}, {"r5", "r"},     {"de5", "de"},
      {"Bei3", "běi"}, {"ng2", "ńg"},   {"hm1", "hm̄"},    {"er2", "ér"},   {"yue4", "yuè"},
      {"ma0", "ma"},
  };
  for (const auto& [numbered, marked] : cases) {
    std::optional<Syllable> syllable = ParseNumberedSyllable(numbered);
    ASSERT_TRUE(syllable) << numbered;
    EXPECT_EQ(MarkTone(*syllable), marked) << numbered;
  }
}

// Keys ignore the tone, so hǎo equals hào. ü sorts after u but before the longer syllable luán.
TEST(PinyinTest, SortKeyPutsUmlautAfterUAndBeforeLongerSyllables) {
  auto key = [](const char* reading) { return SyllableSortKey(*ParseMarkedSyllable(reading)); };
  EXPECT_LT(key("lù"), key("lǜ"));
  EXPECT_LT(key("lǜ"), key("luán"));
  EXPECT_EQ(key("hǎo"), key("hào"));
}
