// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/stroke_index.h"

#include <set>

#include "datagen/writers/typed_table.h"
#include "platform/conversions.h"

namespace {

constexpr int kCountsPerRow = 10;

}  // namespace

Text StrokeIndexText(const std::vector<CharacterEntry>& characters) {
  // A set, so each count appears once and they come out in ascending order.
  std::set<int> counts;
  for (const CharacterEntry& character : characters)
    counts.insert(character.strokes);
  TypedTable table;
  for (int column = 1; column <= kCountsPerRow; ++column) {
    table.descriptors.push_back("C3");
    table.titles.push_back(IntToStr(column));
  }
  // Rows reach the highest count: for a highest count of 23 there are three rows, 1–10, 11–20 and
  // 21–30, with 24 to 30 empty. Empty input gives no rows.
  int highest = counts.empty() ? 0 : *counts.rbegin();
  for (int first = 1; first <= highest; first += kCountsPerRow) {
    std::vector<Text>& row = table.rows.emplace_back();
    for (int count = first; count < first + kCountsPerRow; ++count) {
      // A cell holds its number only when some character has that count, so each count keeps its
      // own column.
      row.push_back(counts.contains(count) ? IntToStr(count) : Text());
    }
  }
  return TypedTableText(table);
}
