// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The median file's reader: every character's stroke medians, read whole into three flat arrays
// (characters, strokes, points) rather than a vector per stroke, so that the thousands of
// characters load in one pass. A damaged file raises a PlatformError that says so, whatever its
// bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "strokes/character_strokes.h"

class MedianSet {
 public:
  size_t Count() const { return characters_.size(); }
  char32_t Character(size_t number) const { return characters_[number]; }
  size_t StrokeCount(size_t number) const {
    return firstStroke_[number + 1] - firstStroke_[number];
  }
  // Stroke `stroke` of character `number`, in units of the 1024-unit grid, y downwards.
  std::span<const StrokePoint> Median(size_t number, size_t stroke) const;

  // Appends a character; its strokes follow with AddStroke.
  void AddCharacter(char32_t character);
  // Appends a stroke of the last character and gives its points to fill in.
  std::span<StrokePoint> AddStroke(size_t points);
  void AddStroke(std::span<const StrokePoint> median);
  // Makes room for that many points in all, so that a reader that knows it adds them in one go.
  void ReservePoints(size_t points) { points_.reserve(points); }

 private:
  std::vector<char32_t> characters_;
  std::vector<uint32_t> firstStroke_{0};  // per character, and one past the last
  std::vector<uint32_t> firstPoint_{0};   // per stroke, and one past the last
  std::vector<StrokePoint> points_;
};

// The characters of a median file's bytes. Every character needs a stroke and every stroke a
// point, and the characters must ascend by code point.
MedianSet ParseMedianFile(std::string_view bytes);

// The median file of that name, read whole.
MedianSet ReadMedianFile(const Text& fileName);
