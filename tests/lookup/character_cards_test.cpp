// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What is shown and exported of kept characters: the facts of their records, the code point, a
// short meaning, and the orders they can be sorted in.
#include "lookup/character_cards.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

// An explanation file laid out as datagen writes it, with a definition line, reading lines, and
// an entry whose meaning comes from its reading alone.
constexpr char kExplanations[] =
    "本文件的英文释义 ...\r\n"
    "\r\n"
    "好\r\n"
    "读音：hǎo  hào\r\n"
    "字义：good, excellent, fine; well\r\n"
    "〔hǎo〕good; appropriate\r\n"
    "^\r\n"
    "马\r\n"
    "读音：mǎ\r\n"
    "〔mǎ〕horse; surname Ma\r\n"
    "^\r\n"
    "口\r\n"
    "读音：kǒu\r\n"
    "^\r\n";

class CharacterCardsTest : public StartedFormTest {
 protected:
  std::vector<CharacterCard> Cards(std::initializer_list<std::string_view> utf8) {
    const std::vector<Text> characters = GbkTexts(utf8);
    return CharacterCards(form.ListBox0, characters);
  }
};

TEST_F(CharacterCardsTest, EachCardHasItsRecordsFactsAndAShortMeaning) {
  dir.Write("veskzd.txt", Gbk(kExplanations));
  const std::vector<CharacterCard> cards = Cards({"马", "好", "口", "丂", "★", "丐"});
  ASSERT_EQ(cards.size(), 6u);
  struct Expected {
    const char* character;
    const char* pinyin;
    const char* strokes;
    const char* radical;
    const char* codePoint;
    const char* meaning;
  };
  const Expected expected[] = {
      {"马", "mǎ", "3", "马", "U+9A6C", "horse"},
      {"好", "hǎo, hào", "6", "女", "U+597D", "good, excellent, fine"},
      {"口", "kǒu", "3", "口", "U+53E3", ""},
      {"丂", "", "2", "一", "U+4E02", ""},  // a record without a reading
      {"★", "", "", "", "U+2605", ""},      // a symbol: no record
      {"丐", "", "", "", "U+4E10", ""},     // a character the database lacks
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    const CharacterCard& card = cards[i];
    const Expected& want = expected[i];
    EXPECT_EQ(card.character, want.character);
    EXPECT_EQ(card.pinyin, want.pinyin) << want.character;
    EXPECT_EQ(card.strokes, want.strokes) << want.character;
    EXPECT_EQ(card.radical, want.radical) << want.character;
    EXPECT_EQ(card.codePoint, want.codePoint) << want.character;
    EXPECT_EQ(card.meaning, want.meaning) << want.character;
  }
}

TEST_F(CharacterCardsTest, WithoutTheExplanationFileNoCardHasAMeaning) {
  std::filesystem::remove("veskzd.txt");
  const std::vector<CharacterCard> cards = Cards({"好"});
  EXPECT_EQ(cards[0].pinyin, "hǎo, hào");
  EXPECT_EQ(cards[0].meaning, "");
}

// The database writes the readings GBK has no marked letter for with a tone digit; the card marks
// the tone.
TEST_F(CharacterCardsTest, ReadingsGbkCannotMarkAreMarkedOnTheCard) {
  StringList database;
  database.SetText(
      Gbk("C2,C8,N3,C2,C20\r\n汉字,拼音,笔划数,部首,字元\r\n欸,ê2,11,欠,\r\n呒,m2,7,口,\r\n"));
  const std::vector<Text> characters = GbkTexts({"欸", "呒"});
  const std::vector<CharacterCard> cards = CharacterCards(database, characters);
  EXPECT_EQ(cards[0].pinyin, "ế");
  EXPECT_EQ(cards[1].pinyin, "ḿ");
}

TEST(ShortMeaningTest, TakesTheFirstSenseOfADefinitionOrAReading) {
  struct Case {
    const char* line;
    const char* meaning;
  };
  const Case cases[] = {
      {"字义：good, excellent, fine; well", "good, excellent, fine"},
      {"字义： horse ", "horse"},
      {"〔hǎo〕good; appropriate", "good"},
      {"〔mǎ〕horse", "horse"},
      {"〔mǎ horse", ""},
      {"读音：hǎo", ""},
      {"字义：", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GbkToUtf8(ShortMeaning(Gbk(c.line))), c.meaning) << c.line;
  }
}

TEST(SortCardsTest, SortsByReadingOrStrokesKeepingTheOrderOfEquals) {
  const std::vector<CharacterCard> kept = {
      {"湖", "hú", "12", "氵", "", ""},      {"★", "", "", "", "", ""},
      {"好", "hǎo, hào", "6", "女", "", ""}, {"吗", "ma", "6", "口", "", ""},
      {"妈", "mā", "6", "女", "", ""},       {"胡", "hú", "9", "月", "", ""},
      {"女", "nǚ", "3", "女", "", ""},       {"努", "nǔ", "7", "力", "", ""},
  };
  auto order = [&](CardOrder how) {
    std::vector<CharacterCard> cards = kept;
    SortCards(cards, how);
    std::string characters;
    for (const CharacterCard& card : cards)
      characters += card.character;
    return characters;
  };
  EXPECT_EQ(order(CardOrder::kKept), "湖★好吗妈胡女努");
  // hǎo before hú; mā (first tone) before ma (neutral); nǔ before nǚ; ★ without a reading last.
  EXPECT_EQ(order(CardOrder::kByReading), "好胡湖妈吗努女★");
  EXPECT_EQ(order(CardOrder::kByStrokes), "女好妈吗努胡湖★");
}

}  // namespace
