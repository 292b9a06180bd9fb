// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The details panel: a character's record, its variant and its codes, or a symbol's codes.
#include <array>

#include "form/form1.h"
#include "platform/conversions.h"
#include "platform/translation.h"
#include "tables/text_helpers.h"

namespace {

// "机内码:$" and the code's four hex digits, then its qu-wei code when its zone lies in
// firstZone..lastZone and its position in 1..94.
Text CodeLine(const Text& text, int firstZone, int lastZone) {
  const Text code = CharToHex(text);
  const int zone = HexToInt(code.substr(0, 2)) - 160;
  const int position = HexToInt(code.substr(2, 2)) - 160;
  Text line = WithArgs(Tr("TForm1", "机内码:$%1"), {code});
  if (zone >= firstZone && zone <= lastZone && position >= 1 && position <= 94) {
    line += WithArgs(Tr("TForm1", "  区位码:%1"), {IntToStr(zone * 100 + position)});
  }
  return line;
}

}  // namespace

void TForm1::ShowCharInfo(const Text& character) {
  const Action action(*this);
  Panel1.SetVisible(true);
  // A database cut before its first record has none to show.
  int record = 2;
  while (record < ListBox0.Count() && !ListBox0[record].starts_with(character))
    ++record;
  if (record >= ListBox0.Count()) return;
  std::array<Text, 5> fields;
  int count = 0;
  SplitFields(ListBox0[record], ',', fields, count);

  Label7.SetCaption({});
  Text variant = character;
  FindVariantForm(variant);
  if (variant != character) Label7.SetCaption(variant);
  Label2.SetCaption(character);
  NoteCharacterShown();
  Label3.SetCaption(WithArgs(Tr("TForm1", "%1 %2划 部首:%3"), {fields[1], fields[2], fields[3]}));
  Label4.SetCaption(CodeLine(character, 16, 87));
}

// A simplified form stands alone in column 1; traditional forms stand, one or several run
// together, in column 2. The first row in table order wins in each pass.
void TForm1::FindVariantForm(Text& text) {
  const Text key = text;
  const Grid& table = StringGrid2;
  for (int row = 2; row < table.RowCount(); ++row) {
    if (table.Cell(1, row) == key) {
      text = WithArgs(Tr("TForm1", "繁体：%1"), {table.Cell(2, row)});
      return;
    }
  }
  for (int row = 2; row < table.RowCount(); ++row) {
    if (table.Cell(2, row).find(key) != Text::npos) {
      text = WithArgs(Tr("TForm1", "简体：%1"), {table.Cell(1, row)});
      return;
    }
  }
}

void TForm1::ShowSymbolCode(const Text& symbol) {
  const Action action(*this);
  Label7.SetCaption({});
  Label2.SetCaption(symbol);
  NoteCharacterShown();
  Label4.SetCaption(CodeLine(symbol, 1, 9));
}
