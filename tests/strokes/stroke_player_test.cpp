// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's controls of the stroke-order animation: play and pause, steps, jumps, speed and
// the look of the character, without a window.
#include "strokes/stroke_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A character of six strokes, running or paused at `position`; the end state is at 3000 ms, where
// the animation always rests.
StrokePlayer SixStrokesAt(double position, bool running) {
  StrokePlayer player;
  player.Start(6);
  player.Seek(position);
  // PlayPause is pressed only when the state left by Start and Seek differs from the one wanted,
  // so both a paused and a running player can be built at any position.
  if (player.Running() != running) player.PlayPause();
  return player;
}

// Each case seeks, applies one control, then checks the frame, whether the player still runs and
// how many strokes carry numbers, which in these cases is nonzero only while paused.
TEST(StrokePlayerTest, EachControlLeavesTheFrameTheLearnerExpects) {
  // At 1250 ms two strokes are whole and the third is half grown, the frame {2, 0.5}; a step
  // forward completes it to {3, 0}, a step back drops it to {2, 0}, and both pause.
  const struct {
    const char* what;
    double position;
    bool running;
    std::function<void(StrokePlayer&)> control;
    StrokeOrderFrame frame;
    bool runningAfter;
    int numbered;
  } cases[] = {
      {"pause half way through stroke 3",
       1250,
       true,
       &StrokePlayer::PlayPause,
       {2, 0.5f, false},
       false,
       2},
      {"play on from there", 1250, false, &StrokePlayer::PlayPause, {2, 0.5f, false}, true, 0},
      {"play at the end starts again",
       3000,
       false,
       &StrokePlayer::PlayPause,
       {0, 0, false},
       true,
       0},
      {"a step forward completes the growing stroke",
       1250,
       true,
       &StrokePlayer::StepForward,
       {3, 0, false},
       false,
       3},
      {"a step forward writes the next stroke",
       1000,
       false,
       &StrokePlayer::StepForward,
       {3, 0, false},
       false,
       3},
      {"a step forward after the last stroke is the end",
       2500,
       false,
       &StrokePlayer::StepForward,
       {6, 0, true},
       false,
       6},
      {"a step forward at the end stays there",
       3000,
       false,
       &StrokePlayer::StepForward,
       {6, 0, true},
       false,
       6},
      {"a step back from the end takes the last stroke away",
       3000,
       false,
       &StrokePlayer::StepBack,
       {5, 0, false},
       false,
       5},
      {"a step back takes the growing stroke away",
       1250,
       true,
       &StrokePlayer::StepBack,
       {2, 0, false},
       false,
       2},
      {"a step back takes the last whole stroke away",
       1000,
       false,
       &StrokePlayer::StepBack,
       {1, 0, false},
       false,
       1},
      {"a step back at the start stays there",
       0,
       false,
       &StrokePlayer::StepBack,
       {0, 0, false},
       false,
       0},
      {"to the start", 1250, true, &StrokePlayer::ToStart, {0, 0, false}, false, 0},
      {"to the end", 1250, true, &StrokePlayer::ToEnd, {6, 0, true}, false, 6},
  };
  for (const auto& c : cases) {
    StrokePlayer player = SixStrokesAt(c.position, c.running);
    ASSERT_EQ(player.Running(), c.running) << c.what;
    // The control is a member function pointer or lambda held in std::function, called with the
    // player as its argument.
    c.control(player);
    EXPECT_EQ(player.Frame(), c.frame) << c.what;
    EXPECT_EQ(player.Running(), c.runningAfter) << c.what;
    EXPECT_EQ(player.NumberedStrokes(), c.numbered) << c.what;
  }
}

TEST(StrokePlayerTest, TheClockMovesARunningAnimationAtItsSpeedAndStopsItAtTheEnd) {
  // Advance moves a running position by the time passed times the speed: 400 ms at 0.25 gives 1000
  // + 100, at 4 gives 1000 + 1600; 1000 ms at 4 would pass 3000, so it stops there and pauses.
  const struct {
    double speed;
    bool running;
    double passed;
    double position;
    bool runningAfter;
  } cases[] = {
      {1, true, 400, 1400, true},   {0.25, true, 400, 1100, true},
      {4, true, 400, 2600, true},   {4, true, 1000, 3000, false},  // not past the end
      {1, false, 400, 1000, false},                                // a paused animation waits
      {1, true, -400, 1000, true},  // a clock that went back moves nothing
  };
  for (const auto& c : cases) {
    StrokePlayer player = SixStrokesAt(1000, c.running);
    player.SetLook({c.speed});
    player.Advance(c.passed);
    EXPECT_DOUBLE_EQ(player.Position(), c.position) << c.speed << "x " << c.passed;
    EXPECT_EQ(player.Running(), c.runningAfter) << c.speed << "x " << c.passed;
  }
}

// 700 ms, then 5000 ms ignored while paused, then 100 ms gives 800: one whole stroke and 300 of
// the next 500 ms, a part of 0.6.
TEST(StrokePlayerTest, APausedAnimationLosesNoTime) {
  StrokePlayer player = SixStrokesAt(0, true);
  player.Advance(700);
  player.PlayPause();
  player.Advance(5000);
  player.PlayPause();
  player.Advance(100);
  EXPECT_DOUBLE_EQ(player.Position(), 800);
  EXPECT_EQ(player.Frame(), (StrokeOrderFrame{1, 0.6f, false}));
}

// ChangeSpeed moves by steps, so +1 from 1 is 1.5 and -2 from there is 0.75, and it stops at the
// ends, 0.25 and 4.
TEST(StrokePlayerTest, TheSpeedStaysBetweenAQuarterAndFourTimes) {
  StrokePlayer player;
  EXPECT_EQ(player.Look().speed, 1);
  player.ChangeSpeed(+1);
  EXPECT_EQ(player.Look().speed, 1.5);
  player.ChangeSpeed(-2);
  EXPECT_EQ(player.Look().speed, 0.75);
  player.ChangeSpeed(+100);
  EXPECT_EQ(player.Look().speed, 4);
  player.ChangeSpeed(-100);
  EXPECT_EQ(player.Look().speed, 0.25);
  // A speed kept in the settings file is brought to the nearest step.
  const struct {
    double kept;
    double speed;
  } cases[] = {{0.3, 0.25},
               {0, 0.25},
               {-2, 0.25},
               {1.4, 1.5},
               {2.4, 2},
               {100, 4},
               {std::numeric_limits<double>::quiet_NaN(), 0.25}};
  // A kept speed is snapped to the nearest step, 1.4 to 1.5 and 2.4 to 2; zero, negative values
  // and NaN all become the slowest, 0.25.
  for (const auto& c : cases) {
    player.SetLook({c.kept});
    EXPECT_EQ(player.Look().speed, c.speed) << c.kept;
    EXPECT_EQ(kStrokeSpeeds[player.SpeedStep()], c.speed) << c.kept;
  }
}

// At the end and paused, all six strokes are numbered; switching numbers off hides them, and once
// the animation runs again none are shown.
TEST(StrokePlayerTest, NumbersShowOnlyWhenChosenAndAtRest) {
  StrokePlayer player = SixStrokesAt(3000, false);
  EXPECT_EQ(player.NumberedStrokes(), 6);
  player.SetNumbers(false);
  EXPECT_EQ(player.NumberedStrokes(), 0);
  player.SetNumbers(true);
  player.StepBack();
  EXPECT_EQ(player.NumberedStrokes(), 5);
  player.PlayPause();
  EXPECT_EQ(player.NumberedStrokes(), 0);
}

// Each call in the list, settings as well as playback, notifies the listener exactly once.
TEST(StrokePlayerTest, EveryChangeIsTold) {
  StrokePlayer player;
  int told = 0;
  player.SetChangeListener([&] { ++told; });
  const std::function<void(StrokePlayer&)> changes[] = {
      [](StrokePlayer& p) { p.Start(3); },
      &StrokePlayer::PlayPause,
      &StrokePlayer::StepForward,
      &StrokePlayer::StepBack,
      &StrokePlayer::ToStart,
      &StrokePlayer::ToEnd,
      [](StrokePlayer& p) { p.Seek(100); },
      [](StrokePlayer& p) { p.ChangeSpeed(1); },
      [](StrokePlayer& p) { p.SetGrid(GuideGrid::kNone); },
      [](StrokePlayer& p) { p.SetNumbers(false); },
      [](StrokePlayer& p) { p.SetRadicalInRed(false); },
      [](StrokePlayer& p) { p.SetLook({}); },
  };
  for (const auto& change : changes) {
    const int before = told;
    change(player);
    EXPECT_EQ(told, before + 1);
  }
}

TEST(StrokePlayerTest, GuideGridsHaveNamesForTheSettingsFile) {
  for (GuideGrid grid : {GuideGrid::kNone, GuideGrid::kTianZiGe, GuideGrid::kMiZiGe}) {
    // Each grid's name maps back to the same grid; "Mi" and the empty string are not names.
    EXPECT_EQ(GuideGridNamed(GuideGridName(grid)), grid);
  }
  EXPECT_EQ(GuideGridName(GuideGrid::kTianZiGe), "tian");
  EXPECT_EQ(GuideGridNamed("Mi"), std::nullopt);
  EXPECT_EQ(GuideGridNamed(""), std::nullopt);
}

// With no strokes the end is at 0, so the player starts at rest, PlayPause cannot start it and
// StepBack has nowhere to go.
TEST(StrokePlayerTest, ACharacterWithoutStrokesRestsAtItsEnd) {
  StrokePlayer player;
  player.Start(0);
  EXPECT_FALSE(player.Running());
  EXPECT_TRUE(player.Frame().finished);
  player.PlayPause();
  EXPECT_FALSE(player.Running());
  player.StepBack();
  EXPECT_EQ(player.Position(), 0);
}

}  // namespace
