// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gbk.h"

#include <gtest/gtest.h>

TEST(GbkTest, DecodesAsciiHanziSymbolsAndComponents) {
  struct Case {
    std::string gbk;
    std::string utf8;
  };
  const Case cases[] = {
      {"abc,1", "abc,1"},
      {"\xB0\xA1", "啊"},
      {"\xBA\xC3", "好"},
      {"\xA1\xA1", "\u3000"},        // full-width space
      {"\xA8\xBC", "ḿ"},              // A8BC, which glibc's GBK converter refuses
      {"\xFE\x50", "⺁"},              // a component of the FE50 area
      {"\x81\x40", "丂"},              // GBK extension area
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
  }
}

TEST(GbkTest, DecodingSurvivesAnyBytes) {
  // A lead byte at the end, a lead byte before an invalid trail byte, and the bytes 80 and FF.
  EXPECT_EQ(GbkToUtf8("a\xB0"), "a\uFFFD");
  EXPECT_EQ(GbkToUtf8("\xB0\x7F"), "\uFFFD\x7F");
  EXPECT_EQ(GbkToUtf8("\x80\xFF"), "\uFFFD\uFFFD");
}

TEST(GbkTest, EncodingRefusesWhatGbkCannotHold) {
  EXPECT_FALSE(Utf8ToGbk("😀").has_value());   // needs four bytes in GB18030
  EXPECT_FALSE(Utf8ToGbk("한").has_value());    // Hangul syllables are not in GBK
  EXPECT_FALSE(Utf8ToGbk("\xC3").has_value());  // truncated UTF-8
  EXPECT_EQ(Utf8ToGbkReplacing("a😀好"), "a?\xBA\xC3");
  // The character a message names.
  EXPECT_EQ(FirstCharacterGbkLacks("好한😀"), U'한');
  EXPECT_EQ(FirstCharacterGbkLacks("a\xC3"), U'\uFFFD');
  EXPECT_EQ(FirstCharacterGbkLacks("a好ā"), std::nullopt);
}

TEST(GbkTest, LiteralsConvertOnce) { EXPECT_EQ(Gbk("区位码"), "\xC7\xF8\xCE\xBB\xC2\xEB"); }
