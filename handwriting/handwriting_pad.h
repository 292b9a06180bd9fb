// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handwriting pad as plain C++: the strokes written so far, the characters the recognizer reads
// from them anew after every stroke, and what keeps it from recognizing. The pad's window shows it
// and sends the hand's strokes, the keys and the clicks into it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "handwriting/drawing.h"
#include "handwriting/recognizer.h"
#include "platform/controls.h"
#include "platform/text.h"

// How many candidates the pad offers.
inline constexpr size_t kPadCandidates = 20;

class HandwritingPad : public Control {
 public:
  // Makes the recognizer, or raises a PlatformError when its file cannot be read.
  using RecognizerSource = std::function<std::unique_ptr<const Recognizer>()>;

  // The recognizer of the median file in the working directory, the data folder.
  static std::unique_ptr<const Recognizer> FromDataFolder();

  explicit HandwritingPad(RecognizerSource source = FromDataFolder);

  // The pad opens. The first time, it makes its recognizer; when the file cannot be read, the pad
  // keeps the reason and takes strokes without offering candidates, and tries again when it next
  // opens.
  void Open();
  bool Ready() const { return recognizer_ != nullptr; }
  // The platform's word on why the recognizer's file could not be read, or none.
  const std::optional<Text>& LoadError() const { return loadError_; }

  // A stroke from pen-down to pen-up; one without points is no stroke.
  void AddStroke(InkStroke stroke);
  void Undo();
  void Clear();

  // The candidate `number` (0 is the likest) picked: its text in the dictionary, after which the
  // pad is cleared for the next character. A character the dictionary cannot hold (it has no GBK
  // code) gives none and stays on the pad, and Unlisted() names it until the drawing changes.
  std::optional<Text> Pick(size_t number);
  std::optional<char32_t> Unlisted() const { return unlisted_; }

  const Drawing& Strokes() const { return strokes_; }
  const std::vector<char32_t>& Candidates() const { return candidates_; }

 private:
  // Reads the candidates anew and tells the listener.
  void Changed();

  RecognizerSource source_;
  std::unique_ptr<const Recognizer> recognizer_;
  std::optional<Text> loadError_;
  Drawing strokes_;
  std::vector<char32_t> candidates_;
  std::optional<char32_t> unlisted_;
};
