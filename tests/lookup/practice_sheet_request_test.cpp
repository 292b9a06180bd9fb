// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a practice sheet prints of the characters asked for: readings from the database, a short
// meaning from the explanation file, strokes from the stroke file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/started_form.h"

namespace {

// Each test starts from the started form plus a `veskzd.txt` written after the base setup. Entries
// in it open with the character and end at a `^` line. The second 好 entry, whose meaning never
// appears in the expectations below, shows that only a character's first entry is read.
class PracticeSheetRequestTest : public StartedFormTest {
 protected:
  void SetUp() override {
    StartedFormTest::SetUp();
    // The `读音：` and `字义：` lines sit in different orders in different entries. 子 has a reading line
    // but no meaning line, so both of those orders and a missing meaning are all covered.
    dir.Write("veskzd.txt", Gbk("licence line\r\n"
                                "好\r\n"
                                "读音：hǎo  hào\r\n"
                                "字义：good, excellent\r\n"
                                "〔hǎo〕good; well\r\n"
                                "^\r\n"
                                "口\r\n"
                                "〔kǒu〕mouth\r\n"
                                "〔kòu〕a second gloss\r\n"
                                "^\r\n"
                                "马\r\n"
                                "〔mǎ〕horse\r\n"
                                "字义：a horse\r\n"
                                "^\r\n"
                                "好\r\n"
                                "字义：a later entry\r\n"
                                "^\r\n"
                                "子\r\n"
                                "读音：zǐ\r\n"
                                "^\r\n"));
  }

  // The fields are UTF-8, so a mismatch prints readable text through `operator<<`. `strokes` is a
  // count, not the stroke data.
  struct Printed {
    std::string character, reading, meaning;
    size_t strokes;
    friend bool operator==(const Printed&, const Printed&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Printed& p) {
      return out << p.character << " " << p.reading << " / " << p.meaning << " / " << p.strokes;
    }
  };

  // The query goes to the form as GBK and each field comes back as UTF-8. A missing stroke record
  // is counted as 0, so "no strokes" and "zero strokes" look the same here.
  std::vector<Printed> SheetOf(std::string_view text) {
    std::vector<Printed> printed;
    for (const SheetCharacter& c : form.PracticeSheetCharacters(Gbk(text))) {
      printed.push_back({GbkToUtf8(c.character), GbkToUtf8(c.reading), GbkToUtf8(c.meaning),
                         c.strokes ? c.strokes->strokes.size() : 0});
    }
    return printed;
  }
};

// Only 好 has stroke data in this setup, with one stroke. 湖 and 丂 still get rows because the
// database holds them, even though the explanation file has no entry for 湖 and 丂 has no reading.
TEST_F(PracticeSheetRequestTest, EachCharacterWithItsReadingsMeaningAndStrokes) {
  const std::vector<Printed> expected = {
      {"好", "hǎo hào", "good, excellent", 1},  // the definition, not the gloss after it
      {"口", "kǒu", "mouth", 0},                // no definition: the first gloss
      {"马", "mǎ", "a horse", 0},               // the definition, not the gloss before it
      {"子", "zǐ", "", 0},
      {"湖", "hú", "", 0},  // no entry
      {"丂", "", "", 0},    // a record without a reading
  };
  EXPECT_EQ(SheetOf("好口马子湖丂"), expected);
}

// Rows follow the first appearance in the text, so 口 comes before 好. Repeats, letters, blanks,
// symbols and 龘 add no row.
TEST_F(PracticeSheetRequestTest, OnlyTheDictionarysCharactersEachOnce) {
  const std::vector<Printed> expected = {{"口", "kǒu", "mouth", 0},
                                         {"好", "hǎo hào", "good, excellent", 1}};
  EXPECT_EQ(SheetOf("a口 好，＠口龘好"), expected);
  // A text with no character the dictionary holds gives an empty sheet, not an error.
  EXPECT_EQ(SheetOf("hao ＠，"), std::vector<Printed>());
  EXPECT_EQ(SheetOf(""), std::vector<Printed>());
}

// A missing explanation file only empties the meanings. Readings and strokes still come through.
TEST_F(PracticeSheetRequestTest, WithoutTheExplanationFileNoMeanings) {
  std::filesystem::remove(dir.Path() / "veskzd.txt");
  const std::vector<Printed> expected = {{"好", "hǎo hào", "", 1}};
  EXPECT_EQ(SheetOf("好"), expected);
}

// A missing stroke file, unlike a missing explanation file, makes the request itself throw.
TEST_F(PracticeSheetRequestTest, AMissingStrokeFileRaisesThePlatformsError) {
  std::filesystem::remove(dir.Path() / "veskbx.dat");
  EXPECT_THROW(form.PracticeSheetCharacters(Gbk("好")), PlatformError);
}

}  // namespace
