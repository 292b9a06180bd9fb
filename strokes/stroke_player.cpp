// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/stroke_player.h"

#include <algorithm>
#include <cmath>

namespace {

// A single table serves both lookups, so a name GuideGridName gives back is one GuideGridNamed
// accepts.
constexpr std::array<std::pair<GuideGrid, std::string_view>, 3> kGridNames = {{
    {GuideGrid::kNone, "none"},
    {GuideGrid::kTianZiGe, "tian"},
    {GuideGrid::kMiZiGe, "mi"},
}};

int NearestSpeedStep(double speed) {
  int nearest = 0;
  // Only a strictly nearer step replaces the current one, so a speed halfway between two steps
  // goes to the slower-indexed one.
  for (int step = 1; step < static_cast<int>(kStrokeSpeeds.size()); ++step) {
    if (std::abs(kStrokeSpeeds[step] - speed) < std::abs(kStrokeSpeeds[nearest] - speed))
      nearest = step;
  }
  return nearest;
}

}  // namespace

std::string_view GuideGridName(GuideGrid grid) {
  for (const auto& [value, name] : kGridNames) {
    if (value == grid) return name;
  }
  // An empty name is returned for a value the table does not hold.
  return {};
}

std::optional<GuideGrid> GuideGridNamed(std::string_view name) {
  for (const auto& [value, known] : kGridNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

StrokeOrderFrame FrameAt(int elapsedMilliseconds, int strokeCount) {
  if (elapsedMilliseconds < 0) elapsedMilliseconds = 0;
  const int stroke = elapsedMilliseconds / kMillisecondsPerStroke;
  // Once all strokes' time has passed, every stroke counts as whole. For example, 2.5 strokes'
  // time into a five-stroke character gives two whole strokes and the third half drawn.
  if (stroke >= strokeCount) return {strokeCount, 0, true};
  return {stroke,
          static_cast<float>(elapsedMilliseconds % kMillisecondsPerStroke) / kMillisecondsPerStroke,
          false};
}

void StrokePlayer::Start(int strokeCount) {
  strokeCount_ = std::max(strokeCount, 0);
  MoveTo(0, true);
}

void StrokePlayer::PlayPause() {
  if (running_) {
    MoveTo(position_, false);
  } else {
    // Playing from the end starts again at the beginning instead of resting there.
    MoveTo(Frame().finished ? 0 : position_, true);
  }
}

void StrokePlayer::StepForward() {
  const StrokeOrderFrame frame = Frame();
  // This moves to the start of the next stroke, which shows the current one whole, and pauses.
  MoveTo(frame.finished ? position_ : (frame.wholeStrokes + 1) * double{kMillisecondsPerStroke},
         false);
}

void StrokePlayer::StepBack() {
  const StrokeOrderFrame frame = Frame();
  int whole = frame.wholeStrokes;
  // Mid-stroke, it goes back to that stroke's start. Exactly on a boundary, or at the end, it goes
  // one more stroke back, but never below zero.
  if (frame.finished || frame.growingPart == 0) whole = std::max(whole - 1, 0);
  MoveTo(whole * double{kMillisecondsPerStroke}, false);
}

void StrokePlayer::ToStart() {
  MoveTo(0, false);
}

void StrokePlayer::ToEnd() {
  MoveTo(Duration(), false);
}

void StrokePlayer::Advance(double milliseconds) {
  // The elapsed time is scaled by the speed, so at speed 2 a 16 ms tick moves 32 ms. Negative
  // ticks do not move it.
  if (running_) MoveTo(position_ + std::max(milliseconds, 0.0) * look_.speed, true);
}

void StrokePlayer::Seek(double position) {
  MoveTo(position, running_);
}

StrokeOrderFrame StrokePlayer::Frame() const {
  // The position is a double, so fractions of a millisecond add up across ticks; they are dropped
  // only here.
  return FrameAt(static_cast<int>(position_), strokeCount_);
}

int StrokePlayer::NumberedStrokes() const {
  const StrokeOrderFrame frame = Frame();
  // Numbers appear only while paused or after the end, and only for the strokes that are whole.
  if (!look_.numbers || (running_ && !frame.finished)) return 0;
  return frame.wholeStrokes;
}

void StrokePlayer::SetLook(const StrokeOrderLook& look) {
  look_ = look;
  // The stored speed is always one of kStrokeSpeeds, so SpeedStep finds it exactly.
  look_.speed = kStrokeSpeeds[NearestSpeedStep(look.speed)];
  NotifyChanged();
}

void StrokePlayer::ChangeSpeed(int steps) {
  SetSpeedStep(SpeedStep() + steps);
}

void StrokePlayer::SetSpeedStep(int step) {
  // Steps past either end stay at the slowest or fastest speed.
  look_.speed = kStrokeSpeeds[std::clamp(step, 0, static_cast<int>(kStrokeSpeeds.size()) - 1)];
  NotifyChanged();
}

int StrokePlayer::SpeedStep() const {
  return NearestSpeedStep(look_.speed);
}

void StrokePlayer::SetGrid(GuideGrid grid) {
  look_.grid = grid;
  NotifyChanged();
}

void StrokePlayer::SetNumbers(bool shown) {
  look_.numbers = shown;
  NotifyChanged();
}

void StrokePlayer::SetRadicalInRed(bool red) {
  look_.radicalInRed = red;
  NotifyChanged();
}

double StrokePlayer::Duration() const {
  return strokeCount_ * double{kMillisecondsPerStroke};
}

// The animation rests at its end: it never runs past it.
void StrokePlayer::MoveTo(double position, bool running) {
  // Reaching the end stops the animation, so Advance has nothing further to move.
  position_ = std::clamp(position, 0.0, Duration());
  running_ = running && position_ < Duration();
  NotifyChanged();
}
