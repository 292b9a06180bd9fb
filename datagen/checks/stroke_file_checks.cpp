// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/checks/stroke_file_checks.h"

#include <string>

#include "datagen/datagen_error.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "platform/utf8.h"
#include "strokes/median_file.h"
#include "strokes/median_file_format.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"

namespace {

// Each message starts with the stroke file's name, then the entry and stroke where the rule broke.
[[noreturn]] void Broken(const std::string& where, const std::string& rule) {
  throw DatagenError(std::string(kStrokeFileName) + where + ": " + rule);
}

// The code's high byte comes first. The entry is named by its number counted from 1, and by its
// character when the two bytes form a GBK character.
std::string EntryName(uint32_t number, uint16_t code) {
  const Text gbk{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  std::optional<char32_t> character = GbkToChar(gbk);
  return " entry " + std::to_string(number + 1) + " " +
         (character ? DescribeChar(*character) : "(no GBK character)");
}

// Both ends of the grid are included, so a point exactly at kStrokeGridSize passes.
bool OnGrid(const StrokePoint& point) {
  return point.x >= 0 && point.x <= kStrokeGridSize && point.y >= 0 && point.y <= kStrokeGridSize;
}

void CheckStrokes(const CharacterStrokes& character, const std::string& where) {
  for (size_t k = 0; k < character.strokes.size(); ++k) {
    const Stroke& stroke = character.strokes[k];
    const std::string strokeName = where + " stroke " + std::to_string(k + 1);
    for (const StrokePoint& point : stroke.median) {
      if (!OnGrid(point)) Broken(strokeName, "a median point lies off the grid");
    }
    for (const OutlineElement& element : stroke.outline) {
      // Only as many points as the element's kind uses are checked. Unused point slots are
      // ignored.
      for (int p = 0; p < PointsOfOutlineElement(element.kind); ++p) {
        if (!OnGrid(element.points[p])) Broken(strokeName, "an outline point lies off the grid");
      }
    }
  }
}

}  // namespace

// Any PlatformError from the reader becomes a DatagenError that names the last entry reached.
void CheckStrokeFile(std::string_view bytes) {
  std::string where;
  try {
    StrokeFile file(BytesInMemory(bytes));
    if (file.Count() == 0) Broken("", "no character");
    // The first record must sit right after the header and the index. Each later record must start
    // where the previous one's length ends, leaving no gaps.
    uint64_t expectedOffset =
        kStrokeFileHeaderSize + uint64_t{file.Count()} * kStrokeIndexEntrySize;
    // Starting at -1 lets code 0 pass. Equal codes fail, so the index holds no code twice.
    int previousCode = -1;
    for (uint32_t number = 0; number < file.Count(); ++number) {
      const StrokeIndexEntry entry = file.Entry(number);
      where = EntryName(number, entry.code);
      if (entry.code <= previousCode) Broken(where, "the index is not in ascending code order");
      if (!GbkToChar(Text{static_cast<char>(entry.code >> 8), static_cast<char>(entry.code)})) {
        Broken(where, "the code is no two-byte GBK character");
      }
      if (entry.offset != expectedOffset)
        Broken(where, "the record does not follow the one before");
      CheckStrokes(file.Read(entry), where);
      previousCode = entry.code;
      expectedOffset += entry.length;
    }
    // The expected offset must equal the file size exactly, so any trailing bytes fail.
    if (expectedOffset != bytes.size()) Broken("", "bytes after the last record");
  } catch (const PlatformError& error) {
    Broken(where, error.Message());
  }
}

// Any PlatformError from the parse becomes a DatagenError naming the median file.
void CheckMedianFile(std::string_view bytes) {
  try {
    if (ParseMedianFile(bytes).Count() == 0) {
      throw DatagenError(std::string(kMedianFileName) + ": no character");
    }
  } catch (const PlatformError& error) {
    throw DatagenError(std::string(kMedianFileName) + ": " + error.Message());
  }
}
