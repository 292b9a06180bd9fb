// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/component_index.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "datagen/writers/typed_table.h"
#include "platform/conversions.h"
#include "platform/gbk.h"

// Collects every code point named as a component by any character, then keeps, in input order,
// only the characters that are such components. A component without an entry of its own is left
// out. Each kept entry must have at least one reading, because readings[0] is read.
Text ComponentIndexText(const std::vector<CharacterEntry>& characters) {
  std::unordered_set<char32_t> used;
  for (const CharacterEntry& character : characters) {
    used.insert(character.components.begin(), character.components.end());
  }
  std::vector<const CharacterEntry*> components;
  for (const CharacterEntry& character : characters) {
    if (used.contains(character.codePoint)) components.push_back(&character);
  }
  // The order is by stroke count, then by syllable sort key, then by tone, all of the first
  // reading. stable_sort keeps the input order for ties.
  std::stable_sort(components.begin(), components.end(), [](const auto* a, const auto* b) {
    return std::tuple(a->strokes, SyllableSortKey(a->readings[0].syllable),
                      a->readings[0].syllable.tone) <
           std::tuple(b->strokes, SyllableSortKey(b->readings[0].syllable),
                      b->readings[0].syllable.tone);
  });

  // Each row holds the GBK character, its first reading and its stroke count as text.
  TypedTable table;
  // "N" so that a double-click on the stroke column sorts it as numbers.
  table.descriptors = {"C2", "C8", "N3.0"};
  table.titles = {Gbk("字元"), Gbk("拼音"), Gbk("笔划数")};
  for (const CharacterEntry* component : components) {
    table.rows.push_back(
        {component->gbk, component->readings[0].value, IntToStr(component->strokes)});
  }
  return TypedTableText(table);
}
