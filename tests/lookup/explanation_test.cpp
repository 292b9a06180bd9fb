// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

// Each test writes its own veskzd.txt into the test directory and asks the form to explain 好.
class ExplanationTest : public StartedFormTest {
 protected:
  // Writes the explanation file from lines, each ended by CR LF.
  void WriteExplanations(const std::vector<Text>& lines) {
    Text text;
    // Every line, the last one included, ends in CR LF.
    for (const Text& line : lines) text += line + "\r\n";
    dir.Write("veskzd.txt", text);
  }

  // Numbered filler lines, e.g. Body(3, "a") gives a1, a2, a3.
  std::vector<Text> Body(int count, const char* prefix) {
    std::vector<Text> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
  }

  const Text hao = Gbk("好");
};

std::vector<Text> Join(std::vector<std::vector<Text>> parts) {
  std::vector<Text> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

TEST_F(ExplanationTest, TheFirstEntryOfTheCharacterIsShownWithItsHeading) {
  // A "^" line ends an entry; only the first entry headed by 好 is shown, blank lines inside it
  // kept, and the later one is ignored.
  WriteExplanations({"licence", Gbk("口"), "mouth", "^", hao, "good", "", "well", "^", hao,
                     "second entry", "^"});
  form.ShowExplanation(hao);
  EXPECT_EQ(form.memo1.Lines(), (std::vector<Text>{hao, "good", "", "well"}));
}

TEST_F(ExplanationTest, HeadingsMatchWholeLinesOnly) {
  // Neither "好 " nor "好x" equals the heading, and the pane is cleared even when nothing matches.
  WriteExplanations({hao + " ", "trailing blank", "^", hao + "x", "longer", "^"});
  form.memo1.Append("old");
  form.ShowExplanation(hao);
  EXPECT_TRUE(form.memo1.Lines().empty());
}

TEST_F(ExplanationTest, AnEntryTakesAtMostAThousandLines) {
  // 999 body lines fit whole.
  WriteExplanations(Join({{hao}, Body(999, "a"), {"^"}}));
  // The heading plus 999 body lines make exactly 1000 lines.
  form.ShowExplanation(hao);
  ASSERT_EQ(form.memo1.Lines().size(), 1000u);
  EXPECT_EQ(form.memo1.Lines().back(), "a999");

  // Longer entries are cut; the line read last is dropped and a later heading appends below.
  WriteExplanations(Join({{hao}, Body(1200, "b"), {"^", hao, "again", "^"}}));
  // 1000 lines are kept, b1000 is dropped, and the second 好 entry adds two more: 1002.
  form.ShowExplanation(hao);
  ASSERT_EQ(form.memo1.Lines().size(), 1002u);
  EXPECT_EQ(form.memo1.Lines()[999], "b999");
  EXPECT_EQ(form.memo1.Lines()[1000], hao);
  EXPECT_EQ(form.memo1.Lines()[1001], "again");
}

TEST_F(ExplanationTest, AHeadingOnTheLastLineIsFollowedByEmptyLines) {
  // With no lines after the heading, the pane is still filled to 1000 lines, the rest empty.
  WriteExplanations({"x", hao});
  form.ShowExplanation(hao);
  ASSERT_EQ(form.memo1.Lines().size(), 1000u);
  EXPECT_EQ(form.memo1.Lines()[0], hao);
  EXPECT_EQ(form.memo1.Lines()[999], "");
}

TEST_F(ExplanationTest, WithoutTheFileThePaneKeepsItsText) {
  std::filesystem::remove("veskzd.txt");
  // Without the file the pane keeps its earlier text.
  form.ShowExplanation(hao);
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
}

TEST_F(ExplanationTest, AFolderOfThatNameIsNoExplanationFile) {
  std::filesystem::remove("veskzd.txt");
  std::filesystem::create_directory("veskzd.txt");
  form.ShowExplanation(hao);
  EXPECT_EQ(form.memo1.Lines(), std::vector<Text>{Gbk("帮助")});
}
