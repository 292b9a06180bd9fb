// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The back-and-forward history on the small dictionary: every view and every character shown is
// a step, whatever path led to it, and going back or forward shows a step again as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "state/character_lists.h"
#include "support/shown_form.h"
#include "support/started_form.h"

namespace {

class HistoryTest : public StartedFormTest {
 protected:
  void DoubleClick(std::string_view utf8) {
    Select(Gbk(utf8));
    form.StringGrid1DblClick();
  }
  int StepsBack() {
    int steps = 0;
    while (form.CanGoBack()) {
      form.BitBtn10Click();
      ++steps;
    }
    return steps;
  }
  std::string LookedUp() {
    std::string text;
    for (const KeptCharacter& entry : form.History1.Characters())
      text += GbkToUtf8(entry.character);
    return text;
  }
};

TEST_F(HistoryTest, StartUpIsTheFirstStepAndNothingIsAheadOrBehind) {
  EXPECT_FALSE(form.CanGoBack());
  EXPECT_FALSE(form.CanGoForward());
  const ShownForm start = ShownBy(form);
  form.BitBtn10Click();
  form.BitBtn11Click();
  EXPECT_EQ(Difference(ShownBy(form), start), "");
  EXPECT_EQ(form.ShownCharacter(), "");
}

// Each way of building a view, and of showing a character: the state it leads to is shown again,
// cell for cell, after two more steps and going back over them, and the later one going forward.
TEST_F(HistoryTest, GoingBackShowsTheStepAsItWasLeftAndForwardTheStepAfter) {
  struct Case {
    const char* path;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a code table's character", [&] { DoubleClick("好"); }},
      {"a code table scrolled down",
       [&] {
         form.BitBtn6Click();
         Select(5, 40);
         form.StringGrid1.SetTopLeft(1, 35);
       }},
      {"the symbols' symbol",
       [&] {
         form.BitBtn8Click();
         DoubleClick("★");
       }},
      {"an index view", [&] { form.BitBtn1Click(); }},
      // A listing of nothing leaves one fixed row, which the internal-code table keeps.
      {"a code table after an empty listing",
       [&] {
         form.LookUp(Gbk("1"));
         form.BitBtn6Click();
       }},
      {"an index value's listing",
       [&] {
         form.BitBtn3Click();
         DoubleClick("口");
       }},
      {"a listing sorted twice",
       [&] {
         form.BitBtn3Click();
         DoubleClick("口");
         Select(3, 2);
         form.StringGrid1DblClick();
         Select(4, 3);
         form.StringGrid1DblClick();
       }},
      {"a listing's character",
       [&] {
         form.BitBtn3Click();
         DoubleClick("女");
         Select(1, 3);
         form.StringGrid1DblClick();
       }},
      {"the component search",
       [&] {
         form.BitBtn4Click();
         DoubleClick("女");
         DoubleClick("子");
         form.Edit1DblClick();
         form.Edit1.SetText(Gbk("口"));
       }},
      {"the find box's characters", [&] { form.LookUp(Gbk("口好")); }},
      {"the find box's pinyin", [&] { form.LookUp(Gbk("ma")); }},
      {"the find box's stroke count", [&] { form.LookUp(Gbk("6")); }},
      {"the help text over a character",
       [&] {
         form.LookUp(Gbk("好"));
         form.BitBtn9Click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    form.BitBtn5Click();
    c.act();
    const ShownForm step = ShownBy(form);
    form.BitBtn7Click();
    form.LookUp(Gbk("口"));
    const ShownForm later = ShownBy(form);

    form.BitBtn10Click();
    form.BitBtn10Click();
    EXPECT_EQ(Difference(ShownBy(form), step), "");
    form.BitBtn11Click();
    form.BitBtn11Click();
    EXPECT_EQ(Difference(ShownBy(form), later), "");
    EXPECT_FALSE(form.CanGoForward());
  }
}

TEST_F(HistoryTest, GoingSomewhereNewAfterGoingBackDropsTheStepsAhead) {
  form.BitBtn1Click();
  form.BitBtn2Click();
  form.BitBtn10Click();
  EXPECT_TRUE(form.CanGoForward());
  form.LookUp(Gbk("好"));
  EXPECT_FALSE(form.CanGoForward());
  EXPECT_EQ(StepsBack(), 2);  // the pinyin index and the qu-wei table lie behind
  EXPECT_EQ(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
}

// One user action is one step, whatever handlers it runs, and the same step is not added twice.
TEST_F(HistoryTest, EachActionMakesOneStepAndTheSameStepIsNotAddedAgain) {
  form.BitBtn5Click();
  DoubleClick("好");
  DoubleClick("好");
  form.BitBtn6Click();
  form.BitBtn6Click();
  // A search without result shows the qu-wei table again, with its own message: one step.
  form.Edit1.SetText(Gbk("马子"));
  form.Edit1DblClick();
  ASSERT_EQ(form.dialogs().messages.size(), 1u);
  EXPECT_EQ(StepsBack(), 3);
}

TEST_F(HistoryTest, AnActionThatFailsMakesNoStep) {
  std::filesystem::remove("veskpy.dhf");
  form.BitBtn2Click();
  EXPECT_THROW(form.BitBtn1Click(), PlatformError);
  EXPECT_EQ(StepsBack(), 1);
}

// Start-up fails without its database: the grid as designed was built by nothing, and is no step,
// though a symbol looked up on it counts as looked up.
TEST_F(HistoryTest, BeforeAnyViewIsBuiltThereIsNoStep) {
  FormUnderTest started;
  std::filesystem::remove("veskjnm.mwt");
  EXPECT_THROW(started.FormShow(), PlatformError);
  started.StringGrid1DblClick();
  started.LookUp(Gbk("★"));
  EXPECT_EQ(started.ShownCharacter(), Gbk("★"));
  started.BitBtn3Click();
  EXPECT_FALSE(started.CanGoBack());
  started.BitBtn10Click();
  EXPECT_EQ(started.StringGrid1.Cell(0, 1), Gbk("部首"));
  ASSERT_EQ(started.History1.Characters().size(), 1u);
  EXPECT_EQ(started.History1.Characters()[0].character, Gbk("★"));
}

TEST_F(HistoryTest, KeepsTheLastHundredSteps) {
  const char* views[] = {"1", "2", "3", "5", "6", "7", "8", "9", "12"};
  for (int i = 0; i < 120; ++i)
    form.LookUp(Gbk(views[i % std::size(views)]));
  EXPECT_EQ(StepsBack(), 99);
}

TEST_F(HistoryTest, TheCharactersLookedUpAreKeptNewestFirstWithTheirDay) {
  const std::string before = Today();
  form.LookUp(Gbk("好"));
  form.BitBtn3Click();
  DoubleClick("口");  // a listing shows no character
  Select(1, 2);
  form.StringGrid1DblClick();  // 吗
  form.LookUp(Gbk("好"));
  form.BitBtn8Click();
  DoubleClick("★");
  // Going back shows a character again but does not look it up.
  form.BitBtn10Click();
  form.BitBtn10Click();
  EXPECT_EQ(LookedUp(), "★好吗");
  for (const KeptCharacter& entry : form.History1.Characters()) {
    EXPECT_TRUE(entry.day == before || entry.day == Today()) << entry.day;
  }
  form.ClearHistory();
  EXPECT_EQ(LookedUp(), "");
  EXPECT_TRUE(form.CanGoBack());  // the steps stay
}

}  // namespace
