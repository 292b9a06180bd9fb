// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The example words of a character: the frequent first, vulgar and offensive senses last and
// marked, proper names and cross-references never.
#include "datagen/model/example_words.h"

#include <gtest/gtest.h>

#include "datagen/error_of.h"
#include "datagen/writers/explanation_file.h"
#include "platform/gbk.h"

namespace {

// Turns the GBK words back into UTF-8 so the expectations can be written as plain literals.
std::vector<std::string> Words(const std::vector<ExampleWord>& words) {
  std::vector<std::string> utf8;
  for (const ExampleWord& word : words) utf8.push_back(GbkToUtf8(word.word));
  return utf8;
}

// Words with a count are ranked by it: 你们 21386, then 迷你 1200, then 你好 725. 你死我活 has no count and
// follows them. 你妈 goes last even though its count would put it ahead of 你死我活. The capitalised
// name 小你 and the "see" entry 你那 are left out.
TEST(ExampleWordsTest, TheMostFrequentComeFirstAndTheVulgarLast) {
  const Cedict cedict = ParseCedict(
      "你媽 你妈 [ni3 ma1] /(interjection) fuck you/\n"
      "你們 你们 [ni3 men5] /you (plural)/\n"
      "你好 你好 [ni3 hao3] /hello/\n"
      "迷你 迷你 [mi2 ni3] /mini-/\n"
      "你死我活 你死我活 [ni3 si3 wo3 huo2] /life-and-death struggle/\n"
      "小你 小你 [Xiao3 ni3] /a proper name/\n"
      "你那 你那 [ni3 na4] /see 你哪[ni3 na3]/\n",
      "cedict");
  const WordFrequencies frequencies = ParseWordFrequencies(
      "你们 21386 r\n你好 725 l\n迷你 1200 n\n你妈 9 n\n", "dict.txt");
  const ExampleWords examples(cedict, frequencies);
  const std::vector<ExampleWord> words = examples.For(U'你', 10);
  EXPECT_EQ(Words(words),
            (std::vector<std::string>{"你们", "迷你", "你好", "你死我活", "你妈"}));
  EXPECT_TRUE(words.back().vulgar);
  EXPECT_FALSE(words.front().vulgar);
  // The limit cuts the ranked list from its front.
  EXPECT_EQ(Words(examples.For(U'你', 2)), (std::vector<std::string>{"你们", "迷你"}));
}

TEST(ExampleWordsTest, VulgarOffensiveAndDerogatorySensesAreTold) {
  // Builds an entry in which only the glosses change from case to case.
  auto entry = [](std::vector<std::string> glosses) {
    return CedictEntry{U"词", U"词", {"ci2"}, std::move(glosses)};
  };
  // A parenthesised tag in any gloss, not only the first, marks the entry, and so do the words of
  // an insult.
  for (const auto& glosses : std::vector<std::vector<std::string>>{
           {"(vulgar) idiot"}, {"bad", "(offensive) foreigner"}, {"(derog.) country bumpkin"},
           {"(interjection) fuck you"}, {"son of a bitch"}}) {
    EXPECT_TRUE(IsVulgar(entry(glosses))) << glosses.back();
  }
  // Without the parentheses "vulgar" is an ordinary word, and "offend" alone marks nothing.
  for (const auto& glosses : std::vector<std::vector<std::string>>{
           {"vulgar; obscene"}, {"window"}, {"to offend"}}) {
    EXPECT_FALSE(IsVulgar(entry(glosses))) << glosses.front();
  }
}

// An empty result means the whole gloss was the variant note. The notes are cut out and what is
// left is rejoined, as in "window; skylight". Either side of 窻|窗 may be the character. No result
// comes for a different character such as 窓 or 床, for the word 窗户, or for a note that runs on past
// the character.
TEST(ExampleWordsTest, AGlossLosesWhatSaysTheEntryIsAVariantOfTheCharacterItself) {
  const struct {
    const char* gloss;
    std::optional<std::string> rest;
  } cases[] = {
      {"variant of 窗[chuang1]", ""},
      {"old variant of 窗[chuang1]", ""},
      {"archaic variant of 窗", ""},
      {"variant of 窻|窗[chuang1]", ""},
      {"variant of 窗|窓[chuang1]", ""},
      {"window (variant of 窗[chuang1])", "window"},
      {"variant of 窗[chuang1], skylight", "skylight"},
      {"variant of 窗[chuang1] (in names)", "(in names)"},
      {"window (old variant of 窗[chuang1]); skylight (variant of 窗[chuang1])", "window; skylight"},
      {"window (variant of 窓[chuang1])", std::nullopt},
      {"variant of 窗户[chuang1 hu5]", std::nullopt},
      {"variant of 床[chuang2]", std::nullopt},
      {"window (variant of 窗 in a name of the 3rd century)", std::nullopt},
      {"window", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutVariantOf(c.gloss, U'窗'), c.rest) << c.gloss;
}

// CRLF endings and blank lines are accepted, a word may hold ASCII such as AT&T, and the third
// field may be left out. The later "你们 5" line leaves the 21386 read before it in place.
TEST(WordFrequenciesTest, ReadsWordsWithCountsAndRefusesOtherLines) {
  const WordFrequencies frequencies =
      ParseWordFrequencies("你们 21386 r\r\n\nAT&T 3 nz\n你们 5\n", "dict.txt");
  EXPECT_EQ(frequencies.at(U"你们"), 21386);
  EXPECT_EQ(frequencies.at(U"AT&T"), 3);
  for (const char* bad : {"你们", "你们 many n", "你们 -3 n", "你们 3 n extra", "\xff 3 n",
                          "你们 99999999999999999999999 n"}) {
    EXPECT_EQ(ErrorOf([&] { ParseWordFrequencies(std::string("好 1\n") + bad, "dict.txt"); }),
              "dict.txt line 2: not a \"word count\" line (damaged file?)")
        << bad;
  }
  // Blank lines alone make an empty file, which is refused.
  EXPECT_EQ(ErrorOf([] { ParseWordFrequencies("\n\n", "dict.txt"); }), "dict.txt: holds no words");
}

}  // namespace
