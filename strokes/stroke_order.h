// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-order view as plain C++: the character asked for, its strokes or the word that it has
// none, and what the animation shows at any moment. The window keeps the clock; this says what a
// moment looks like.
#pragma once

#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/text.h"
#include "strokes/character_strokes.h"
#include "strokes/stroke_player.h"

// The median from its first point to `part` (0 to 1) of its length, the last point cut to fit.
std::vector<StrokePoint> MedianUpTo(const std::vector<StrokePoint>& median, float part);

// Where a stroke's number goes: `distance` units before the median's first point, against the
// way the brush sets out, so that strokes that start at one point keep their numbers apart.
StrokePoint NumberPlace(const std::vector<StrokePoint>& median, float distance);

// The model of the view. Every request and every replay starts the animation from its first
// stroke; the listener is told of both. The learner's controls tell a listener of their own.
class StrokeOrder : public Control {
 public:
  // The character and what the stroke file holds of it; an empty character when none is shown.
  void Show(const Text& character, std::optional<CharacterStrokes> strokes);
  void Replay();

  const Text& Character() const { return character_; }
  const std::optional<CharacterStrokes>& Strokes() const { return strokes_; }
  // The window's caption.
  Text Caption() const;
  // What the view says instead of drawing, when there are no strokes to draw; empty otherwise.
  Text Message() const;
  // The total time of the animation at the normal speed, after which it rests in its end state.
  int Duration() const;

  StrokePlayer Player;

 private:
  Text character_;
  std::optional<CharacterStrokes> strokes_;
};
