// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Chinese characters of any text, for taking characters in.
#include "state/chinese_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ChineseTextTest, FindsEachCharacterOnceInTheOrderItFirstStands) {
  struct Case {
    const char* text;
    const char32_t* characters;
  };
  const Case cases[] = {
      {"", U""},
      {"no Chinese at all: ǎ ü ① ★ ＡＢ，。", U""},
      {"我爱你，你好！Hello 好", U"我爱你好"},
      {"\xEF\xBB\xBF第〇号：𠀀𪚥 and 丂 﨑", U"第〇号𠀀𪚥丂﨑"},
      {"字\r\n字\t字", U"字"},
      // The ideographs' neighbours: Kangxi radicals, CJK strokes, the ideographic full stop.
      {"⼀㇀。", U""},
  };
  for (const Case& c : cases) {
    const std::optional<std::u32string> found = DistinctChineseCharacters(c.text);
    ASSERT_TRUE(found) << c.text;
    EXPECT_EQ(*found, std::u32string(c.characters)) << c.text;
  }
}

TEST(ChineseTextTest, ATextThatIsNotUtf8GivesNothing) {
  for (const char* text : {"\xC4\xE3\xBA\xC3", "好\xFF", "\xE5\xA5"}) {
    EXPECT_FALSE(DistinctChineseCharacters(text)) << text;
  }
}

TEST(ChineseTextTest, TheIdeographsAndNothingElse) {
  for (char32_t c :
       {0x3007u, 0x3400u, 0x4DBFu, 0x4E00u, 0x9FFFu, 0xF900u, 0xFAFFu, 0x20000u, 0x3134Fu}) {
    EXPECT_TRUE(IsChineseCharacter(c)) << std::hex << static_cast<unsigned>(c);
  }
  for (char32_t c :
       {0x3006u, 0x3008u, 0x33FFu, 0x4DC0u, 0xA000u, 0xF8FFu, 0xFB00u, 0x1FFFFu, 0x31350u}) {
    EXPECT_FALSE(IsChineseCharacter(c)) << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
