// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/grid.h"

#include <algorithm>
#include <utility>

#include "platform/platform_error.h"

namespace {

// Every cell is followed by a grid line one pixel wide.
constexpr int kGridLine = 1;

const Text kEmpty;

// The fields of a comma text: fields end at a comma or at a blank or control byte, blanks and
// control bytes around fields are skipped, a field in double quotes runs to the closing quote
// (a doubled quote inside standing for one), a NUL byte ends the text, and a comma at the very
// end adds one more, empty, field.
std::vector<Text> CommaTextFields(const Text& text) {
  std::vector<Text> fields;
  const size_t end = std::min(text.size(), text.find('\0'));
  auto isBlank = [](char c) { return c >= 1 && static_cast<unsigned char>(c) <= ' '; };
  size_t i = 0;
  while (i < end && isBlank(text[i]))
    ++i;
  while (i < end) {
    Text field;
    if (text[i] == '"') {
      ++i;
      while (i < end) {
        if (text[i] == '"') {
          if (i + 1 < end && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    } else {
      size_t start = i;
      while (i < end && !isBlank(text[i]) && text[i] != ',')
        ++i;
      field.assign(text, start, i - start);
    }
    fields.push_back(std::move(field));
    while (i < end && isBlank(text[i]))
      ++i;
    if (i < end && text[i] == ',') {
      if (i + 1 == end) fields.emplace_back();
      ++i;
      while (i < end && isBlank(text[i]))
        ++i;
    }
  }
  return fields;
}

}  // namespace

Grid::Grid(const Design& design)
    : colCount_(std::max(1, design.colCount)),
      rowCount_(std::max(1, design.rowCount)),
      fixedCols_(std::clamp(design.fixedCols, 0, colCount_ - 1)),
      fixedRows_(std::clamp(design.fixedRows, 0, rowCount_ - 1)),
      defaultColWidth_(design.defaultColWidth),
      col_(fixedCols_),
      row_(fixedRows_),
      leftCol_(fixedCols_),
      topRow_(fixedRows_),
      clientWidth_(design.clientWidth),
      clientHeight_(design.clientHeight) {}

const Text& Grid::Cell(int col, int row) const {
  const Text* stored = StoredCell(col, row);
  return stored ? *stored : kEmpty;
}

// Negative indices turn into huge unsigned ones, beyond any storage.
const Text* Grid::StoredCell(int col, int row) const {
  if (static_cast<size_t>(row) >= rows_.size()) return nullptr;
  const std::vector<Text>& cells = rows_[row];
  return static_cast<size_t>(col) < cells.size() ? &cells[col] : nullptr;
}

Text* Grid::StoredCell(int col, int row) {
  return const_cast<Text*>(std::as_const(*this).StoredCell(col, row));
}

// A row's storage grows to the column count at once rather than a cell at a time, as the views
// write their rows from left to right.
Text& Grid::CellSlot(int col, int row) {
  if (static_cast<size_t>(row) >= rows_.size()) rows_.resize(static_cast<size_t>(row) + 1);
  std::vector<Text>& cells = rows_[row];
  if (static_cast<size_t>(col) >= cells.size()) {
    cells.resize(static_cast<size_t>(std::max(col + 1, colCount_)));
  }
  return cells[col];
}

void Grid::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0) throw PlatformError::GridIndexOutOfRange();
  if (Text* stored = StoredCell(col, row)) {
    if (*stored == text) return;
    stored->assign(text);
  } else {
    if (text.empty()) return;  // a cell never written reads as the empty text already
    // Making room may move the cell that `text` views, so it is copied first.
    Text copy(text);
    CellSlot(col, row) = std::move(copy);
  }
  ContentChanged();
}

void Grid::SetCells(int firstCol, int row, std::span<const std::string_view> texts) {
  if (firstCol < 0 || row < 0) throw PlatformError::GridIndexOutOfRange();
  const size_t end = firstCol + texts.size();
  // A row that must grow takes its texts one by one, as growing may move cells they view.
  if (static_cast<size_t>(row) >= rows_.size() || rows_[row].size() < end) {
    for (size_t k = 0; k < texts.size(); ++k) {
      SetCell(firstCol + static_cast<int>(k), row, texts[k]);
    }
    return;
  }
  // Copying a text over an equal one costs no more than comparing them first.
  std::vector<Text>& cells = rows_[row];
  for (size_t k = 0; k < texts.size(); ++k) cells[firstCol + k].assign(texts[k]);
  ContentChanged();
}

void Grid::SetColCount(int count) {
  count = std::max(1, count);
  if (fixedCols_ >= count) {
    fixedCols_ = count - 1;
    MoveToOrigin();
  }
  colCount_ = count;
  colWidths_.erase(colWidths_.lower_bound(count), colWidths_.end());
  col_ = std::min(col_, count - 1);
  ClampTopLeft();
  ContentChanged();
}

void Grid::SetRowCount(int count) {
  count = std::max(1, count);
  if (fixedRows_ >= count) {
    fixedRows_ = count - 1;
    MoveToOrigin();
  }
  rowCount_ = count;
  row_ = std::min(row_, count - 1);
  // The rows leave the scrollable columns as they are.
  ClampTopRow();
  ContentChanged();
}

void Grid::SetFixedCols(int count) {
  if (count == fixedCols_) return;
  if (count < 0) throw PlatformError::GridIndexOutOfRange();
  if (count >= colCount_) throw PlatformError::FixedColCountTooLarge();
  fixedCols_ = count;
  MoveToOrigin();
  ContentChanged();
}

void Grid::SetFixedRows(int count) {
  if (count == fixedRows_) return;
  if (count < 0) throw PlatformError::GridIndexOutOfRange();
  if (count >= rowCount_) throw PlatformError::FixedRowCountTooLarge();
  fixedRows_ = count;
  MoveToOrigin();
  ContentChanged();
}

void Grid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  colWidths_.clear();
  ClampTopLeft();
  Changed();
}

int Grid::ColWidth(int col) const {
  auto it = colWidths_.find(col);
  return it == colWidths_.end() ? defaultColWidth_ : it->second;
}

void Grid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) throw PlatformError::GridIndexOutOfRange();
  colWidths_[col] = width;
  ClampTopLeft();
  Changed();
}

void Grid::SetCol(int col) {
  if (col < 0 || col >= colCount_) throw PlatformError::GridIndexOutOfRange();
  col_ = col;
  ScrollIntoView();
  Changed();
}

void Grid::SetRow(int row) {
  if (row < 0 || row >= rowCount_) throw PlatformError::GridIndexOutOfRange();
  row_ = row;
  ScrollIntoView();
  Changed();
}

void Grid::Click(int col, int row) {
  if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_) return;
  MoveCurrentTowards(col, row);
}

void Grid::MoveCurrentTowards(int col, int row) {
  col = std::clamp(col, fixedCols_, colCount_ - 1);
  row = std::clamp(row, fixedRows_, rowCount_ - 1);
  if (col != col_) SetCol(col);
  if (row != row_) SetRow(row);
}

void Grid::SetTopLeft(int leftCol, int topRow) {
  leftCol_ = leftCol;
  topRow_ = topRow;
  ClampTopLeft();
  Changed();
}

void Grid::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  ClampTopLeft();
  Changed();
}

int Grid::MaxTopRow() const {
  return std::max(fixedRows_, rowCount_ - VisibleRowCount());
}

int Grid::MaxLeftCol() const {
  return std::max(fixedCols_, LeftColShowingLast(colCount_ - 1));
}

std::vector<Text> Grid::RowTexts(int row) const {
  std::vector<Text> texts;
  texts.reserve(colCount_);
  for (int c = 0; c < colCount_; ++c)
    texts.push_back(Cell(c, row));
  return texts;
}

void Grid::AssignRow(int row, const std::vector<Text>& texts) {
  int count = std::min(static_cast<int>(texts.size()), colCount_);
  for (int c = 0; c < count; ++c)
    SetCell(c, row, texts[c]);
}

void Grid::ExchangeRows(int rowA, int rowB) {
  if (rowA < 0 || rowB < 0) throw PlatformError::GridIndexOutOfRange();
  if (rowA == rowB) return;
  // Both rows get storage for every column before either is held, since making room may move
  // rows.
  CellSlot(colCount_ - 1, rowA);
  CellSlot(colCount_ - 1, rowB);
  std::vector<Text>& cellsA = rows_[rowA];
  std::vector<Text>& cellsB = rows_[rowB];
  // Rows that store no cell beyond the column count trade their whole storage.
  if (cellsA.size() == static_cast<size_t>(colCount_) && cellsB.size() == cellsA.size()) {
    cellsA.swap(cellsB);
  } else {
    for (int c = 0; c < colCount_; ++c) cellsA[c].swap(cellsB[c]);
  }
  ContentChanged();
}

void Grid::SetRowCommaText(int row, const Text& commaText) {
  if (row < 0) throw PlatformError::GridIndexOutOfRange();
  if (static_cast<size_t>(row) < rows_.size()) rows_[row].clear();
  std::vector<Text> fields = CommaTextFields(commaText);
  int count = std::min(static_cast<int>(fields.size()), colCount_);
  for (int c = 0; c < count; ++c)
    SetCell(c, row, fields[c].empty() ? Text(" ") : fields[c]);
  ContentChanged();
}

void Grid::MoveToOrigin() {
  col_ = leftCol_ = fixedCols_;
  row_ = topRow_ = fixedRows_;
}

void Grid::ClampTopRow() { topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow()); }

void Grid::ClampTopLeft() {
  ClampTopRow();
  leftCol_ = std::clamp(leftCol_, fixedCols_, MaxLeftCol());
}

void Grid::ScrollIntoView() {
  if (row_ >= fixedRows_) {
    topRow_ = row_ < topRow_ ? row_ : std::max(topRow_, row_ - VisibleRowCount() + 1);
  }
  if (col_ >= fixedCols_) {
    leftCol_ = col_ < leftCol_ ? col_ : std::max(leftCol_, LeftColShowingLast(col_));
  }
  ClampTopLeft();
}

int Grid::VisibleRowCount() const {
  int room = clientHeight_ - fixedRows_ * (kDefaultRowHeight + kGridLine);
  return std::max(1, room / (kDefaultRowHeight + kGridLine));
}

int Grid::LeftColShowingLast(int col) const {
  int room = clientWidth_;
  for (int c = 0; c < fixedCols_; ++c)
    room -= ColWidth(c) + kGridLine;
  room -= ColWidth(col) + kGridLine;
  int left = col;
  while (left - 1 >= fixedCols_ && room >= ColWidth(left - 1) + kGridLine) {
    --left;
    room -= ColWidth(left) + kGridLine;
  }
  return left;
}

void Grid::Changed() {
  if (listener_) listener_();
}

void Grid::ContentChanged() {
  ++contentRevision_;
  Changed();
}
