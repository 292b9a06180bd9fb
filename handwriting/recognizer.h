// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handwriting recognizer: a drawing in, the characters it most likely shows out, the likest
// first. It knows every character of the median file, each as the medians of its strokes.
//
// A drawing is compared in three steps, each with fewer characters than the one before: with
// every character by a coarse overview of the directions its ink takes where, and its stroke
// count; with the closest several hundred by the finer map of the same; and with the closest few
// dozen stroke by stroke (stroke_matching.h), which tells apart characters made of the same
// kinds of strokes in slightly different places. The maps forgive the order and the number of
// strokes, so that the right character is among the few dozen however the hand wrote it.
#pragma once

#include <cstddef>
#include <vector>

#include "handwriting/drawing.h"
#include "handwriting/prepared_shape.h"
#include "strokes/median_file.h"

struct Candidate {
  char32_t character = 0;
  float cost = 0;  // lower is likelier
};

class Recognizer {
 public:
  explicit Recognizer(const MedianSet& medians);

  size_t Count() const { return characters_.size(); }

  // At most `count` characters, the likest first, and no more than the few dozen compared stroke
  // by stroke. A drawing without ink has none. The drawing's size and place do not matter: its
  // points may be in any units, as long as they are finite and within a million or so.
  std::vector<Candidate> Recognize(const Drawing& drawing, size_t count) const;

 private:
  // Each character's parts apart, so that each step reads only what it compares.
  std::vector<char32_t> characters_;
  std::vector<DirectionOverview> overviews_;
  std::vector<DirectionMap> maps_;
  std::vector<std::vector<StrokeShape>> strokes_;
};
