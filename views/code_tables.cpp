// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three computed code tables: the GB2312 qu-wei table, the GBK internal-code table and the
// full-width symbol table. Each is one run of the same algorithm over its own code ranges.
#include <vector>

#include "form/form1.h"
#include "form/view_keys.h"
#include "platform/conversions.h"
#include "platform/gbk.h"
#include "platform/translation.h"

namespace {

enum class Numbering {
  kZonePosition,  // rows of ten positions of a GB2312 zone, labelled by decimal qu-wei code
  kLeadTrail,     // rows of sixteen trail bytes of a lead byte, labelled by hexadecimal code
};

// A range of lead bytes (or zones) with the trail bytes (or positions) each of them covers.
struct CodeBlock {
  int firstLead;
  int lastLead;
  int firstTrail;
  int lastTrail;
};

struct CodeTable {
  Text key;
  Numbering numbering;
  std::vector<CodeBlock> blocks;
  int defaultColWidth;
  int firstColWidth;
  bool setsFixedRows;
  const char* hint;
};

const CodeTable kQuweiTable{
    kQuweiKey, Numbering::kZonePosition, {{16, 87, 0, 99}}, 44, 64, true,
    TrNoop("TForm1", "双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。")};

const CodeTable kInternalCodeTable{
    kInternalCodeKey,
    Numbering::kLeadTrail,
    {{0x81, 0xA0, 0x40, 0xFF}, {0xAA, 0xAF, 0x40, 0xAF}, {0xB0, 0xF7, 0x40, 0xFF},
     {0xF8, 0xFE, 0x40, 0xAF}},
    28,
    58,
    false,
    TrNoop("TForm1", "双击按机内码选择的汉字，得到该汉字的解释。机内全部汉字和字元共21003个。")};

const CodeTable kSymbolTable{kSymbolKey,
                             Numbering::kLeadTrail,
                             {{0xA1, 0xA7, 0xA0, 0xFF}, {0xA8, 0xA9, 0x40, 0xFF}},
                             28,
                             58,
                             false,
                             TrNoop("TForm1", "双击选择的符号，得到该符号的编码")};

int CodesPerRow(Numbering numbering) { return numbering == Numbering::kZonePosition ? 10 : 16; }

int RecordRows(const CodeTable& table) {
  int rows = 0;
  int perRow = CodesPerRow(table.numbering);
  for (const CodeBlock& block : table.blocks) {
    int rowsPerLead = block.lastTrail / perRow - block.firstTrail / perRow + 1;
    rows += (block.lastLead - block.firstLead + 1) * rowsPerLead;
  }
  return rows;
}

Text ColumnTitle(Numbering numbering, int digit) {
  return numbering == Numbering::kZonePosition ? IntToStr(digit) : "$" + IntToHex(digit, 1);
}

Text RowLabel(Numbering numbering, int lead, int firstTrail) {
  if (numbering == Numbering::kZonePosition) return IntToStr(lead * 100 + firstTrail, 4);
  return "$" + IntToHex(lead, 2) + IntToHex(firstTrail, 2);
}

// The two bytes of a code, or the empty text where the table skips it: positions outside 1..94
// of a zone, and the trail bytes 7F and FF, which no GBK character uses.
Text CodeText(Numbering numbering, int lead, int trail) {
  if (numbering == Numbering::kZonePosition) {
    if (trail < 1 || trail > 94) return {};
    return {static_cast<char>(lead + 0xA0), static_cast<char>(trail + 0xA0)};
  }
  if (trail == 0x7F || trail == 0xFF) return {};
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

void ShowCodeTable(TForm1& form, const CodeTable& table) {
  Grid& grid = form.StringGrid1;
  const int perRow = CodesPerRow(table.numbering);
  form.Panel1.SetVisible(true);
  grid.SetColCount(perRow + 1);
  grid.SetRowCount(RecordRows(table) + 2);
  grid.SetDefaultColWidth(table.defaultColWidth);
  grid.SetColWidth(0, table.firstColWidth);
  if (table.setsFixedRows) grid.SetFixedRows(2);

  for (int c = 0; c <= perRow; ++c) {
    grid.SetCell(c, 0, "C6");
    grid.SetCell(c, 1, ColumnTitle(table.numbering, c - 1));
  }
  grid.SetCell(0, 1, table.key);

  int row = 2;
  for (const CodeBlock& block : table.blocks) {
    for (int lead = block.firstLead; lead <= block.lastLead; ++lead) {
      for (int first = block.firstTrail; first <= block.lastTrail; first += perRow) {
        grid.SetCell(0, row, RowLabel(table.numbering, lead, first));
        for (int c = 1; c <= perRow; ++c) {
          grid.SetCell(c, row, CodeText(table.numbering, lead, first + c - 1));
        }
        ++row;
      }
    }
  }
  form.Label1.SetCaption(Tr("TForm1", table.hint));
}

}  // namespace

void TForm1::BitBtn5Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn5Click});
  ShowCodeTable(*this, kQuweiTable);
}

void TForm1::BitBtn6Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn6Click});
  ShowCodeTable(*this, kInternalCodeTable);
}

void TForm1::BitBtn8Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn8Click});
  ShowCodeTable(*this, kSymbolTable);
}
