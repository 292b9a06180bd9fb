// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/median_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/platform_error.h"
#include "strokes/byte_cursor.h"
#include "strokes/median_file_format.h"

namespace {

PlatformError Damaged(const char* reason) {
  return PlatformError(Text("Not a valid median file: ") + reason);
}

// The highest code point Unicode has.
constexpr char32_t kLastCodePoint = 0x10FFFF;

}  // namespace

// The character's strokes are consecutive in firstPoint_, starting at firstStroke_[number], and
// each stroke's points run from its own entry up to the next one. For example, with two characters
// of 2 and 3 strokes, firstStroke_ is {0, 2, 5}, so stroke 1 of character 1 is entry 3, bounded by
// firstPoint_[3] and firstPoint_[4].
std::span<const StrokePoint> MedianSet::Median(size_t number, size_t stroke) const {
  const size_t index = firstStroke_[number] + stroke;
  return {points_.data() + firstPoint_[index], firstPoint_[index + 1] - firstPoint_[index]};
}

void MedianSet::AddCharacter(char32_t character) {
  characters_.push_back(character);
  // The new character starts with no strokes: its end copies the previous end, and each AddStroke
  // then moves this last entry up by one.
  firstStroke_.push_back(firstStroke_.back());
}

std::span<StrokePoint> MedianSet::AddStroke(size_t points) {
  const size_t first = points_.size();
  // The returned span points into points_, so it is only good until the next AddStroke grows
  // points_. ReservePoints can spare that growth when it is called beforehand.
  points_.resize(first + points);
  firstPoint_.push_back(static_cast<uint32_t>(points_.size()));
  ++firstStroke_.back();
  return {points_.data() + first, points};
}

void MedianSet::AddStroke(std::span<const StrokePoint> median) {
  std::ranges::copy(median, AddStroke(median.size()).begin());
}

MedianSet ParseMedianFile(std::string_view bytes) {
  // This is checked before the size, so bytes shorter than the magic are reported as wrong magic
  // rather than as a short header.
  if (bytes.substr(0, kMedianFileMagic.size()) != kMedianFileMagic) throw Damaged("wrong magic");
  if (bytes.size() < kMedianFileHeaderSize) throw Damaged("the file ends inside its header");
  ByteCursor cursor(bytes.substr(kMedianFileMagic.size()),
                    Damaged("the file ends inside a character").Message());
  // The cursor starts just past the magic, so these four bytes are the character count. For
  // example, if 800 bytes follow it, the count may be at most 800 / 8 = 100.
  const uint32_t count = cursor.U32();
  // The count can claim no more characters than the bytes could hold, so it cannot make the
  // reader reserve more than the file's size warrants.
  if (count > cursor.Left() / kSmallestMedianCharacter) {
    throw Damaged("more characters than the file holds");
  }
  MedianSet set;
  // Every point takes two bytes, so the file's size bounds their number.
  set.ReservePoints(cursor.Left() / 2);
  char32_t previous = 0;
  for (uint32_t number = 0; number < count; ++number) {
    const char32_t character = cursor.U32();
    if (character > kLastCodePoint) throw Damaged("a character beyond Unicode");
    // Requiring a strict rise also rules out duplicates. The first character is exempt because
    // `previous` starts at 0, and code point 0 may come first.
    if (number > 0 && character <= previous) throw Damaged("characters out of order");
    previous = character;
    set.AddCharacter(character);
    const uint8_t strokes = cursor.U8();
    if (strokes == 0) throw Damaged("a character without strokes");
    for (int stroke = 0; stroke < strokes; ++stroke) {
      const uint8_t points = cursor.U8();
      if (points == 0) throw Damaged("a stroke without points");
      // Taking the coordinates before AddStroke means a file that ends inside a stroke throws
      // before the set grows. A byte of 255 becomes 255 × 4 = 1020 units.
      const unsigned char* coordinates = cursor.Take(2 * size_t{points});
      std::span<StrokePoint> median = set.AddStroke(points);
      for (int p = 0; p < points; ++p) {
        median[p] = {coordinates[2 * p] * kMedianFileStep,
                     coordinates[2 * p + 1] * kMedianFileStep};
      }
    }
  }
  // Each count was read and honoured, so any bytes left over belong to no character.
  if (cursor.Left() != 0) throw Damaged("bytes after the last character");
  return set;
}

MedianSet ReadMedianFile(const Text& fileName) {
  return ParseMedianFile(ReadWholeFile(fileName));
}
