// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/variant_table.h"

#include "datagen/writers/typed_table.h"
#include "platform/gbk.h"

// Keeps the list's order, skipping the character itself, any code point without a GBK form and any
// repeat.
Text VariantForms(char32_t character, const std::string& variantField) {
  Text forms;
  std::u32string taken;
  for (char32_t variant : ParseCodePointList(variantField)) {
    std::optional<Text> gbk = CharToGbk(variant);
    if (variant == character || !gbk || taken.find(variant) != std::u32string::npos) continue;
    taken += variant;
    forms += *gbk;
  }
  return forms;
}

Text VariantTableText(const std::vector<CharacterEntry>& characters, const Unihan& unihan,
                      int& rows) {
  TypedTable table;
  table.descriptors = {"C2", "C16"};
  table.titles = {Gbk("简体"), Gbk("繁体")};
  for (const CharacterEntry& character : characters) {
    const UnihanEntry* entry = unihan.Find(character.codePoint);
    // Every character passed in is expected to have a Unihan entry.
    Text traditional = VariantForms(character.codePoint, entry->traditionalVariant);
    // Only a character with at least one other GBK traditional form gets a row.
    if (!traditional.empty()) table.rows.push_back({character.gbk, traditional});
  }
  // rows reports the record rows only, without the descriptor and title lines.
  rows = static_cast<int>(table.rows.size());
  return TypedTableText(table);
}
