// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's own texts in the interface's language, and the values put into them.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace {

// `SetTranslator({})` clears the translator after each test, so later tests see the Chinese source
// again.
class TranslationTest : public ::testing::Test {
 protected:
  void TearDown() override { SetTranslator({}); }
};

// With no translator set, `Tr` gives the source text converted to GBK.
TEST_F(TranslationTest, WithoutATranslatorTheChineseTextStands) {
  EXPECT_EQ(Tr("TForm1", "查字:"), Gbk("查字:"));
}

// The translator answers in UTF-8, and `Tr` turns that into GBK. ü is kept, ✓ becomes "?", and a
// source the translator hands back unchanged stays Chinese.
TEST_F(TranslationTest, ATranslatorGivesTheTextInGbkAndReplacesWhatGbkLacks) {
  SetTranslator([](const char* context, const char* source) {
    return std::string(context) == "TForm1" && std::string(source) == "查字:" ? "Find ü ✓:"
                                                                              : std::string(source);
  });
  EXPECT_EQ(Tr("TForm1", "查字:"), Gbk("Find ü ?:"));
  EXPECT_EQ(Tr("TForm1", "字元输入:"), Gbk("字元输入:"));
}

// `%n` takes the nth value. Inserted values are not scanned again, so a value "%2" stays literal.
// A placeholder with no value, and a lone %, stay as written.
TEST(WithArgsTest, PutsEachValueInItsPlaceOnce) {
  const struct {
    const char* text;
    std::initializer_list<Text> values;
    const char* result;
  } cases[] = {
      {"没有查到\"%1\"的汉字", {Gbk("好")}, "没有查到\"好\"的汉字"},
      {"%1 %2划 部首:%3", {Gbk("hǎo"), "6", Gbk("女")}, "hǎo 6划 部首:女"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"a value %1 that says %2", {"%2", "x"}, "a value %2 that says x"},
      {"%1 and %3", {"a"}, "a and %3"},
      {"100%", {"a"}, "100%"},
  };
  // The pattern and the expected result are turned to GBK here, while the values are already GBK.
  for (const auto& c : cases) {
    EXPECT_EQ(WithArgs(Gbk(c.text), c.values), Gbk(c.result)) << c.text;
  }
}

}  // namespace
