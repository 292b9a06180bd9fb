// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying the characters of the view shown as one line: a listing's characters, the component
// index's components, every character of a code table, the radical index or the hard-to-find
// characters. The pinyin index shows letters only, however alike some are to symbols; the codes
// of GBK's user-defined areas, which the code tables list too, are no characters.
#include <unordered_set>
#include <vector>

#include "form/form1.h"
#include "platform/gbk.h"

namespace {

const Text kCharacterTitle = Gbk("汉字");
const Text kComponentTitle = Gbk("字元");
const Text kPinyinKey = Gbk("拼音");

// The columns whose cells are the view's characters, or every column when none is told apart.
std::vector<int> CharacterColumns(const Grid& grid) {
  for (const Text& title : {kCharacterTitle, kComponentTitle}) {
    std::vector<int> columns;
    for (int col = 1; col < grid.ColCount(); ++col) {
      if (grid.Cell(col, 1) == title) columns.push_back(col);
    }
    if (!columns.empty()) return columns;
  }
  if (grid.Cell(0, 1) == kPinyinKey) return {};
  std::vector<int> every;
  for (int col = 1; col < grid.ColCount(); ++col)
    every.push_back(col);
  return every;
}

bool IsCharacter(const Text& cell) {
  const std::optional<char32_t> codePoint = GbkToChar(cell);
  return codePoint && !(*codePoint >= 0xE000 && *codePoint <= 0xF8FF);
}

}  // namespace

void TForm1::CopyView() {
  const Grid& grid = StringGrid1;
  const std::vector<int> columns = CharacterColumns(grid);
  Text line;
  std::unordered_set<Text> copied;
  for (int row = 2; row < grid.RowCount(); ++row) {
    for (int col : columns) {
      const Text& cell = grid.Cell(col, row);
      if (IsCharacter(cell) && copied.insert(cell).second) line += cell;
    }
  }
  if (!line.empty()) clipboard_.SetText(line);
}
