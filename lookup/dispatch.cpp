// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The double-click on the main grid: what it does follows from the view key, the title of the
// current column and the current cell's text, each read anew at every step, since a listing or
// a sort changes them.
#include "form/form1.h"
#include "form/view_keys.h"
#include "platform/gbk.h"
#include "tables/row_sort.h"

void TForm1::StringGrid1DblClick() {
  const Action action(*this);
  Grid& grid = StringGrid1;
  auto viewKey = [&] { return grid.Cell(0, 1); };
  auto columnTitle = [&] { return grid.Cell(grid.Col(), 1); };
  auto currentText = [&] { return grid.Cell(grid.Col(), grid.Row()); };

  Label2.SetCaption({});
  Label3.SetCaption({});
  if (viewKey() == kPinyin || viewKey() == kRadical) {
    ListCharsByValue(currentText());
    return;
  }
  if (viewKey() == kStrokes && !currentText().empty()) {
    ListCharsByValue(currentText());
    return;
  }
  if (columnTitle() == kPinyin || columnTitle() == kStrokes || columnTitle() == kRadical) {
    Label4.SetCaption({});
    Label7.SetCaption({});
    SortGridRows(grid, 2, grid.RowCount() - 1, grid.Col());
    NoteSort(grid.Col());
  }
  // After a sort the current cell holds whatever record the sort moved into it.
  if (currentText().empty()) return;
  if (columnTitle() == kCharacter || viewKey() == kQuweiKey || viewKey() == kInternalCodeKey ||
      viewKey() == kHardToFindKey || viewKey() == kSymbolKey) {
    ShowCharInfo(currentText());
    ShowExplanation(currentText());
  }
  if (viewKey() == kSymbolKey) ShowSymbolCode(currentText());
  if (columnTitle() == kComponent) {
    Label4.SetCaption({});
    Label7.SetCaption({});
    Edit1.SetText(Edit1.GetText() + currentText());
  }
  clipboard_.SetText(currentText());
}

// As with a double-click, an empty cell leaves the clipboard alone.
void TForm1::CopyCurrentCell() {
  const Text& text = StringGrid1.Cell(StringGrid1.Col(), StringGrid1.Row());
  if (!text.empty()) clipboard_.SetText(text);
}
