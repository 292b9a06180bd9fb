// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/hard_to_find.h"

#include <map>

#include "datagen/writers/typed_table.h"
#include "platform/conversions.h"

namespace {

// A row holds at most 16 characters, so a stroke count with more characters goes on over further
// rows, all under the titles 1 to 16.
constexpr size_t kColumns = 16;
// Kangxi radicals 1 to 6 are single strokes: 一 丨 丶 丿 乙 亅.
constexpr int kLastSingleStrokeRadical = 6;

// Only GB2312 level-1 characters qualify. Among them, a radical numbered 1 to 6 counts whatever
// radicalVisible says; any other radical counts only when radicalVisible is false.
bool IsHardToFind(const CharacterEntry& character) {
  if (character.gb2312Level != 1) return false;
  if (character.radicalNumber <= kLastSingleStrokeRadical) return true;
  return !character.radicalVisible;
}

}  // namespace

Text HardToFindText(const std::vector<CharacterEntry>& characters) {
  // The map keeps stroke counts ascending, so rows run from the fewest strokes up, and within a
  // count the characters keep the input's order.
  std::map<int, std::vector<Text>> byStrokes;
  for (const CharacterEntry& character : characters) {
    if (IsHardToFind(character)) byStrokes[character.strokes].push_back(character.gbk);
  }
  TypedTable table;
  for (size_t column = 1; column <= kColumns; ++column) {
    table.descriptors.push_back("C2");
    table.titles.push_back(IntToStr(static_cast<long long>(column)));
  }
  for (const auto& [strokes, row] : byStrokes) {
    // Example: 35 characters of one count give rows of 16, 16 and 3; TypedTableText pads the last
    // row with empty fields.
    for (size_t first = 0; first < row.size(); first += kColumns) {
      size_t last = std::min(row.size(), first + kColumns);
      table.rows.emplace_back(row.begin() + static_cast<long>(first),
                              row.begin() + static_cast<long>(last));
    }
  }
  return TypedTableText(table);
}
