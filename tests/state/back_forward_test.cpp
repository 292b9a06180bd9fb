// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the back-and-forward history.
#include "state/back_forward.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using History = BackForward<std::string>;

TEST(BackForwardTest, GoesBackAndForwardAlongTheStepsVisited) {
  History history;
  EXPECT_EQ(history.Current(), nullptr);
  EXPECT_EQ(history.Back(), nullptr);
  for (const char* step : {"a", "b", "c"})
    history.Visit(step);
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(*history.Back(), "b");
  EXPECT_EQ(*history.Back(), "a");
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.Back(), nullptr);
  EXPECT_EQ(*history.Current(), "a");
  EXPECT_EQ(*history.Forward(), "b");
  EXPECT_EQ(*history.Forward(), "c");
  EXPECT_EQ(history.Forward(), nullptr);
  EXPECT_EQ(*history.Current(), "c");
}

TEST(BackForwardTest, GoingSomewhereNewAfterGoingBackDropsTheStepsAhead) {
  History history;
  for (const char* step : {"a", "b", "c", "d"})
    history.Visit(step);
  history.Back();
  history.Back();
  EXPECT_TRUE(history.Visit("e"));
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(history.Size(), 3u);
  EXPECT_EQ(*history.Back(), "b");
  EXPECT_EQ(*history.Back(), "a");
}

TEST(BackForwardTest, AStepTheSameAsTheCurrentOneIsNotAddedAgain) {
  History history;
  history.Visit("a");
  history.Visit("b");
  EXPECT_FALSE(history.Visit("b"));
  EXPECT_EQ(history.Size(), 2u);
  // Going back to it, the same step keeps the steps ahead.
  history.Back();
  EXPECT_FALSE(history.Visit("a"));
  EXPECT_TRUE(history.CanGoForward());
  // The same as a step elsewhere is a new step.
  history.Forward();
  EXPECT_TRUE(history.Visit("a"));
  EXPECT_EQ(history.Size(), 3u);
}

// Sameness may look at part of a step only; the step that is the same takes the current's place.
TEST(BackForwardTest, TheSameStepTakesTheCurrentOnesPlace) {
  struct SameFirst {
    bool operator()(const std::pair<int, int>& a, const std::pair<int, int>& b) const {
      return a.first == b.first;
    }
  };
  BackForward<std::pair<int, int>, SameFirst> history;
  history.Visit({1, 10});
  EXPECT_FALSE(history.Visit({1, 11}));
  EXPECT_EQ(history.Current()->second, 11);
}

TEST(BackForwardTest, KeepsTheNewestStepsUpToItsLimit) {
  History history(100);
  for (int i = 0; i < 150; ++i)
    history.Visit(std::to_string(i));
  EXPECT_EQ(history.Size(), 100u);
  int back = 0;
  while (history.Back())
    ++back;
  EXPECT_EQ(back, 99);
  EXPECT_EQ(*history.Current(), "50");
  EXPECT_EQ(BackForward<int>().Size(), 0u);
  BackForward<int> defaultLimit;
  for (int i = 0; i < 101; ++i)
    defaultLimit.Visit(i);
  EXPECT_EQ(defaultLimit.Size(), 100u);
}

}  // namespace
