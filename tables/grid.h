// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Grid: the model of a string grid. Cell texts are stored apart from the counts, so a text written
// anywhere stays until it is overwritten and shows again whenever the counts cover it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text.h"

class Grid {
 public:
  static constexpr int kDefaultRowHeight = 24;
  static constexpr int kHiddenColWidth = 1;

  struct Design {
    int colCount = 5;
    int rowCount = 5;
    int fixedCols = 1;
    int fixedRows = 1;
    int defaultColWidth = 64;
    // The drawing area, which decides how far the grid scrolls to bring a cell into view.
    int clientWidth = 320;
    int clientHeight = 120;
  };

  explicit Grid(const Design& design);

  // A cell never written reads as the empty text, wherever it lies.
  const Text& Cell(int col, int row) const;
  // Writes at any column and row >= 0, inside or outside the counts; negative ones fail with
  // "Grid index out of range". The text may be another cell of the grid.
  void SetCell(int col, int row, std::string_view text);
  // Writes the texts into the row from `firstCol` on, as SetCell does one by one, and tells the
  // listener once.
  void SetCells(int firstCol, int row, std::span<const std::string_view> texts);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetColCount(int count);
  void SetRowCount(int count);

  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  int DefaultColWidth() const { return defaultColWidth_; }
  // Drops every single column's width: afterwards every column is `width` wide.
  void SetDefaultColWidth(int width);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // A column this narrow shows nothing of its texts: the views hide a column so.
  bool ColHidden(int col) const { return ColWidth(col) <= kHiddenColWidth; }

  // The current cell.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCol(int col);
  void SetRow(int row);
  // A left click on the cell (col, row), wherever it lies: a non-fixed cell inside the counts
  // becomes current; a fixed cell or a place outside the cells leaves the current cell alone.
  void Click(int col, int row);
  // What the keys that move the current cell do: the non-fixed cell nearest to (col, row)
  // becomes current.
  void MoveCurrentTowards(int col, int row);

  // The first non-fixed column and row on screen.
  int LeftCol() const { return leftCol_; }
  int TopRow() const { return topRow_; }
  // Scrolls, keeping the top-left cell within the scrollable range.
  void SetTopLeft(int leftCol, int topRow);
  void SetClientSize(int width, int height);
  // How many non-fixed rows the drawing area shows, at least one.
  int VisibleRowCount() const;
  // The highest top row and left column at which the last row and column are fully on screen.
  int MaxTopRow() const;
  int MaxLeftCol() const;

  // The texts of columns 0 to ColCount() - 1.
  std::vector<Text> RowTexts(int row) const;
  // Writes the texts into the row from column 0 on, as many as the shorter of list and columns.
  void AssignRow(int row, const std::vector<Text>& texts);
  // Exchanges the texts of columns 0 to ColCount() - 1 of two rows; the other cells stay.
  void ExchangeRows(int rowA, int rowB);
  // Empties every cell of the row, then stores the fields of a comma text from column 0 on (an
  // empty field as one blank), dropping fields beyond the column count.
  void SetRowCommaText(int row, const Text& commaText);

  // Told after every change, of texts or of layout.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
  // Grows with every change of the texts, the counts or the fixed rows and columns, and only
  // then: moving the current cell, scrolling, widths and the drawing area leave it alone. Whoever
  // shows the grid tells a new view from a move by it.
  unsigned long long ContentRevision() const { return contentRevision_; }

 private:
  // The stored text of a cell, or null for a cell never given storage.
  const Text* StoredCell(int col, int row) const;
  Text* StoredCell(int col, int row);
  // The storage of a cell, made on first use.
  Text& CellSlot(int col, int row);
  void MoveToOrigin();
  void ClampTopRow();
  void ClampTopLeft();
  void ScrollIntoView();
  // The leftmost first scrollable column with which `col` is still fully on screen.
  int LeftColShowingLast(int col) const;
  void Changed();
  void ContentChanged();

  std::vector<std::vector<Text>> rows_;
  int colCount_;
  int rowCount_;
  int fixedCols_;
  int fixedRows_;
  int defaultColWidth_;
  std::map<int, int> colWidths_;
  int col_;
  int row_;
  int leftCol_;
  int topRow_;
  int clientWidth_;
  int clientHeight_;
  std::function<void()> listener_;
  unsigned long long contentRevision_ = 0;
};
