// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/database_file.h"

#include "datagen/writers/typed_table.h"
#include "platform/conversions.h"
#include "platform/gbk.h"

namespace {

// The components' GBK bytes one after another.
Text ComponentsField(const CharacterEntry& character) {
  Text field;
  for (char32_t component : character.components)
    field += *CharToGbk(component);
  return field;
}

}  // namespace

Text DatabaseText(const std::vector<CharacterEntry>& characters) {
  TypedTable table;
  // The listings sort a column as numbers when its descriptor starts with "N": the stroke count.
  table.descriptors = {"C2", "C8", "N3.0", "C2", "C40"};
  table.titles = {Gbk("汉字"), Gbk("拼音"), Gbk("笔划数"), Gbk("部首"), Gbk("字元")};
  for (const CharacterEntry& character : characters) {
    Text strokes = IntToStr(character.strokes);
    Text radical = *CharToGbk(character.radical);
    Text components = ComponentsField(character);
    for (const Reading& reading : character.readings) {
      table.rows.push_back({character.gbk, reading.value, strokes, radical, components});
    }
  }
  return TypedTableText(table);
}
