// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/character_facts.h"

#include <charconv>
#include <string_view>

#include "datagen/model/gbk_order.h"

namespace {

// The last table number of each level, in ascending order: StandardLevel returns the first level
// whose bound the number does not pass, so "2013:581" gives 1, "2013:4000" gives 2 and "2013:9000"
// gives 0.
constexpr int kLastOfLevel[] = {3500, 6500, 8105};

// The whole text as a decimal integer, or none.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus, so "-1" comes back as -1 and callers must reject negatives
  // themselves; "12a" fails because parsing stops before the end, and an empty text fails here
  // too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int StandardLevel(const std::string& tgh) {
  // Only the first space-separated value counts; with no space, find gives npos and substr keeps
  // the whole string.
  const std::string_view first = std::string_view(tgh).substr(0, tgh.find(' '));
  if (!first.starts_with("2013:")) return 0;
  std::optional<int> number = WholeNumber(first.substr(5));
  // "2013:0" and negative numbers give 0, like a missing value.
  if (!number || *number < 1) return 0;
  for (int level = 1; level <= 3; ++level) {
    if (*number <= kLastOfLevel[level - 1]) return level;
  }
  return 0;
}

std::optional<int> StrokesOutsideRadical(const std::string& rsUnicode) {
  const std::string_view first = std::string_view(rsUnicode).substr(0, rsUnicode.find(' '));
  const size_t dot = first.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  // "149'.4" gives "4" after the dot; "96.-1" parses as -1 and is turned away on the next line.
  std::optional<int> strokes = WholeNumber(first.substr(dot + 1));
  if (!strokes || *strokes < 0) return std::nullopt;
  return strokes;
}

int QuweiCode(uint16_t code) {
  if (Gb2312Level(code) == 0) return 0;
  // Row and cell are each byte less 0xA0: BAC3 gives 0xBA-0xA0 = 26 and 0xC3-0xA0 = 35, so
  // 26*100+35.
  return ((code >> 8) - 0xA0) * 100 + ((code & 0xFF) - 0xA0);
}
