// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/pinyin_index.h"

#include <array>
#include <map>

#include "datagen/datagen_error.h"
#include "datagen/writers/typed_table.h"
#include "platform/gbk.h"
#include "platform/utf8.h"

Text PinyinIndexText(const std::vector<CharacterEntry>& characters) {
  // Rows are keyed by SyllableSortKey, so they run in that key's order and all tones of a syllable
  // share one row. The array index is the tone minus one: tone 1 goes to index 0 and tone 5 to
  // index 4.
  std::map<std::string, std::array<Text, 5>> syllables;
  for (const CharacterEntry& character : characters) {
    for (const Reading& reading : character.readings) {
      Text& cell = syllables[SyllableSortKey(reading.syllable)][reading.syllable.tone - 1];
      // Characters with the same reading share a cell, which is allowed only when they spell it
      // byte for byte alike; otherwise the build fails.
      if (!cell.empty() && cell != reading.value) {
        throw DatagenError("pinyin index: " + DescribeChar(character.codePoint) +
                           " writes a syllable and tone two ways (" + GbkToUtf8(cell) + ", " +
                           GbkToUtf8(reading.value) + ")");
      }
      cell = reading.value;
    }
  }
  TypedTable table;
  table.descriptors = {"C8", "C8", "C8", "C8", "C8"};
  table.titles = {Gbk("阴平"), Gbk("阳平"), Gbk("上声"), Gbk("去声"), Gbk("轻声")};
  for (const auto& [key, tones] : syllables) {
    // Every row has exactly five cells, left empty where no record has that tone.
    table.rows.emplace_back(tones.begin(), tones.end());
  }
  return TypedTableText(table);
}
