// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrokePlayer: the learner's hold on the stroke-order animation. It plays and pauses, steps a
// stroke forward or back, jumps to the start or the end, runs from a quarter to four times the
// normal speed, and keeps how the character is drawn: the guide grid, the stroke numbers and the
// radical in red. The window's clock tells it how much time passed; it says what to show.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/controls.h"

// How long one stroke takes to grow along its median at the normal speed.
inline constexpr int kMillisecondsPerStroke = 500;

struct StrokeOrderFrame {
  int wholeStrokes = 0;   // the strokes drawn in full, the first ones in writing order
  float growingPart = 0;  // how far along its median the next stroke has grown, 0 to 1
  bool finished = false;  // the end state: every stroke, with the numbers at their starts
  friend bool operator==(const StrokeOrderFrame&, const StrokeOrderFrame&) = default;
};

// The frame of a character of `strokeCount` strokes, `elapsedMilliseconds` after the start.
StrokeOrderFrame FrameAt(int elapsedMilliseconds, int strokeCount);

// The lines of the square a character is written in.
enum class GuideGrid {
  kNone,
  kTianZiGe,  // 田字格: the middle lines
  kMiZiGe,    // 米字格: the middle lines and the diagonals
};

// The names the settings file uses, and back; none for a name it does not know.
std::string_view GuideGridName(GuideGrid grid);
std::optional<GuideGrid> GuideGridNamed(std::string_view name);

// The speeds the learner steps through, as a part of the normal speed.
inline constexpr std::array<double, 8> kStrokeSpeeds = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4};

// What the learner chose, kept between runs.
struct StrokeOrderLook {
  double speed = 1;
  GuideGrid grid = GuideGrid::kMiZiGe;
  bool numbers = true;
  bool radicalInRed = true;
  friend bool operator==(const StrokeOrderLook&, const StrokeOrderLook&) = default;
};

class StrokePlayer : public Control {
 public:
  // A character of `strokeCount` strokes, from its first stroke on, running.
  void Start(int strokeCount);
  // Pauses a running animation and runs a paused one; at the end it starts again.
  void PlayPause();
  // A step or a jump pauses: the learner takes over. One stroke forward completes the stroke
  // being written, or writes the next; after the last comes the end state.
  void StepForward();
  // One stroke back takes away the stroke being written, or else the last one written.
  void StepBack();
  void ToStart();
  void ToEnd();
  // The clock: `milliseconds` of real time passed, which a running animation covers at its speed.
  // At its end it stops.
  void Advance(double milliseconds);
  // Shows the moment `position` milliseconds of the normal speed after the start.
  void Seek(double position);

  int StrokeCount() const { return strokeCount_; }
  double Position() const { return position_; }
  bool Running() const { return running_; }
  StrokeOrderFrame Frame() const;
  // How many strokes show their numbers: those written, when the animation rests (paused or at
  // its end) and numbers are on; none while it runs.
  int NumberedStrokes() const;

  const StrokeOrderLook& Look() const { return look_; }
  // Takes a look as it was kept, the speed brought to the nearest of kStrokeSpeeds.
  void SetLook(const StrokeOrderLook& look);
  // `steps` of kStrokeSpeeds faster (or slower, when negative), as far as they go.
  void ChangeSpeed(int steps);
  void SetSpeedStep(int step);
  int SpeedStep() const;
  void SetGrid(GuideGrid grid);
  void SetNumbers(bool shown);
  void SetRadicalInRed(bool red);

 private:
  double Duration() const;
  void MoveTo(double position, bool running);

  int strokeCount_ = 0;
  double position_ = 0;
  bool running_ = false;
  StrokeOrderLook look_;
};
