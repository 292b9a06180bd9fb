// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/median_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "datagen/datagen_error.h"
#include "platform/utf8.h"
#include "strokes/median_file_format.h"
#include "strokes/stroke_file_format.h"

namespace {

// Little-endian: the lowest byte goes first.
void PutU32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>(value >> shift & 0xFF);
}

// A count is one byte, so 255 is the most it can hold; 256 strokes or points fail rather than
// wrap.
void PutCount(std::string& out, size_t count, char32_t character, const char* what) {
  if (count > std::numeric_limits<uint8_t>::max()) {
    throw DatagenError("median of " + DescribeChar(character) + ": more " + what +
                       " than the file can count");
  }
  out += static_cast<char>(count);
}

// The grid's far edge, 1024, falls on the last step.
void PutCoordinate(std::string& out, float value, char32_t character) {
  // The test is negated so that NaN, which fails every comparison, is rejected too.
  if (!(value >= 0 && value <= kStrokeGridSize)) {
    throw DatagenError("median of " + DescribeChar(character) + ": the coordinate " +
                       std::to_string(value) + " lies off the grid");
  }
  // The value is divided by the step and rounded; the min keeps a result above 255 from wrapping
  // when it is cast to a byte.
  out += static_cast<char>(
      static_cast<uint8_t>(std::min(255.0f, std::round(value / kMedianFileStep))));
}

}  // namespace

std::string MedianFileBytes(const std::map<char32_t, CharacterStrokes>& characters) {
  // Layout: the magic, a 32-bit character count, then for each character its code point and stroke
  // count, and for each stroke its point count followed by an x and a y byte per point. The map
  // puts characters in ascending code point order.
  std::string out(kMedianFileMagic);
  PutU32(out, static_cast<uint32_t>(characters.size()));
  for (const auto& [character, strokes] : characters) {
    PutU32(out, character);
    PutCount(out, strokes.strokes.size(), character, "strokes");
    for (const Stroke& stroke : strokes.strokes) {
      PutCount(out, stroke.median.size(), character, "median points");
      for (const StrokePoint& point : stroke.median) {
        PutCoordinate(out, point.x, character);
        PutCoordinate(out, point.y, character);
      }
    }
  }
  return out;
}
