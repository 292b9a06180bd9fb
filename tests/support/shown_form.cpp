// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/shown_form.h"

#include "platform/gbk.h"

// The rows are captured in row order and the widths in column order, each as a copy, so later
// changes to the form leave this snapshot as it was.
ShownForm ShownBy(const TForm1& form) {
  const Grid& grid = form.StringGrid1;
  ShownForm shown;
  for (int r = 0; r < grid.RowCount(); ++r)
    shown.rows.push_back(grid.RowTexts(r));
  for (int c = 0; c < grid.ColCount(); ++c)
    shown.widths.push_back(grid.ColWidth(c));
  shown.fixedCols = grid.FixedCols();
  shown.fixedRows = grid.FixedRows();
  shown.col = grid.Col();
  shown.row = grid.Row();
  shown.leftCol = grid.LeftCol();
  shown.topRow = grid.TopRow();
  // This order must match the order given on ShownForm::labels, because Difference compares the
  // labels by position.
  for (const Label* label :
       {&form.Label1, &form.Label2, &form.Label3, &form.Label4, &form.Label6, &form.Label7}) {
    shown.labels.push_back(label->Caption());
  }
  shown.panelVisible = form.Panel1.Visible();
  shown.components = form.Edit1.GetText();
  shown.memo = form.memo1.Lines();
  return shown;
}

// Only the first difference is reported, checked in a fixed order: row count, first differing row,
// widths, fixed counts, current cell, top-left cell, labels, panel, component box, then text pane.
std::string Difference(const ShownForm& a, const ShownForm& b) {
  if (a.rows.size() != b.rows.size()) {
    return "rows " + std::to_string(a.rows.size()) + " / " + std::to_string(b.rows.size());
  }
  for (size_t r = 0; r < a.rows.size(); ++r) {
    if (a.rows[r] == b.rows[r]) continue;
    std::string cells;
    // Both versions of the row are printed, a's before b's, with each cell prefixed by "|" and
    // decoded to UTF-8. For example, rows {a, b} and {a, c} at index 3 give "row 3: |a|b / |a|c".
    for (const auto* row : {&a.rows[r], &b.rows[r]}) {
      cells += cells.empty() ? "" : " / ";
      for (const Text& cell : *row)
        cells += "|" + GbkToUtf8(cell);
    }
    return "row " + std::to_string(r) + ": " + cells;
  }
  if (a.widths != b.widths) return "the column widths";
  if (a.fixedCols != b.fixedCols || a.fixedRows != b.fixedRows) return "the fixed rows or columns";
  if (a.col != b.col || a.row != b.row) return "the current cell";
  if (a.leftCol != b.leftCol || a.topRow != b.topRow) return "the top-left cell";
  for (size_t i = 0; i < a.labels.size(); ++i) {
    if (a.labels[i] != b.labels[i]) {
      return "a label: " + GbkToUtf8(a.labels[i]) + " / " + GbkToUtf8(b.labels[i]);
    }
  }
  if (a.panelVisible != b.panelVisible) return "the details panel's visibility";
  if (a.components != b.components) return "the component box";
  if (a.memo != b.memo) return "the text pane";
  return {};
}
