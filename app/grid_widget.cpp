// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/grid_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/gbk.h"

namespace {

// Every column and row is followed by a grid line kGridLine design pixels wide, so rows start
// kRowPitch apart.
constexpr int kGridLine = 1;
constexpr int kRowPitch = Grid::kDefaultRowHeight + kGridLine;
// Text starts two design pixels in from the cell's top-left corner.
constexpr int kTextInset = 2;
// What a column fitted to its longest text keeps beyond it, for the rounding of a zoomed font.
constexpr int kTextSlack = 2;
// A column this narrow is meant to hide what it holds.
constexpr int kHiddenColWidth = 1;

}  // namespace

// With both scroll bars always on, the viewport's size does not change when their ranges do. The
// bars are synced here so they match the model before the first paint.
GridWidget::GridWidget(Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  grid_.SetChangeListener([this] { ModelChanged(); });
  SyncScrollBars();
}

// widestPerByte_ bounds how wide one byte of text can be drawn: the widest printable ASCII
// advance, or half the advance of the two-byte character measured, whichever is larger. A text of
// n bytes is then at most n times that. Cached widths belong to the old font, so they are cleared.
void GridWidget::SetDesignFont(const QFont& font) {
  designFont_ = font;
  textWidths_.clear();
  const QFontMetrics metrics(designFont_);
  int widest = 0;
  for (char c = ' '; c <= '~'; ++c) widest = std::max(widest, metrics.horizontalAdvance(QChar(c)));
  // A two-byte character is at most as wide as the widest Chinese glyph.
  widestPerByte_ = std::max(double(widest), metrics.horizontalAdvance(QChar(0x9F98)) / 2.0);
  ApplyScale();
  FitColumnsToTexts();
}

void GridWidget::SetScale(double scale) {
  scale_ = scale;
  ApplyScale();
}

// The pixel size is scaled and never less than 1; for example, a 12-pixel design font at scale
// 1.25 becomes 15 pixels.
void GridWidget::ApplyScale() {
  QFont font = designFont_;
  font.setPixelSize(std::max(1, Scaled(designFont_.pixelSize())));
  setFont(font);
  SyncClientSize();
}

// The grid's rules work in design pixels: it is told the drawing area in design pixels, so that
// it scrolls and pages by the rows and columns that really fit.
void GridWidget::SyncClientSize() {
  // For example, an 800-pixel-wide viewport at scale 2 is 400 design pixels.
  grid_.SetClientSize(static_cast<int>(viewport()->width() / scale_),
                      static_cast<int>(viewport()->height() / scale_));
  SyncScrollBars();
  viewport()->update();
}

// lround rounds halves away from zero: 7 design pixels at scale 1.5 is 10.5, which gives 11.
int GridWidget::Scaled(int designPixels) const {
  return static_cast<int>(std::lround(designPixels * scale_));
}

// Model changes come in bursts (a view writes thousands of cells); they are drawn once, after
// the burst.
void GridWidget::ModelChanged() {
  // syncPending_ folds a whole burst into one queued call. Because the timer's context is this
  // widget, the call does not run once the widget is destroyed.
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    syncPending_ = false;
    FitColumnsToTexts();
    SyncScrollBars();
    viewport()->update();
  });
}

// Only texts too long to fit for certain are measured, each once; cells of codes, counts and
// single characters never are.
void GridWidget::FitColumnsToTexts() {
  if (widestPerByte_ <= 0) return;  // no font yet
  const QFontMetrics metrics(designFont_);
  for (int col = 0; col < grid_.ColCount(); ++col) {
    const int width = grid_.ColWidth(col);
    if (width <= kHiddenColWidth) continue;
    // For example, width 100 with inset 2, slack 2 and 8 pixels per byte gives 96 / 8 = 12. A text
    // of 12 bytes or fewer is then skipped without measuring.
    const auto fitsSurely = static_cast<size_t>((width - kTextInset - kTextSlack) / widestPerByte_);
    int needed = width;
    for (int row = 0; row < grid_.RowCount(); ++row) {
      const Text& text = grid_.Cell(col, row);
      if (text.size() <= fitsSurely) continue;
      // Widths are cached by text bytes, so a text repeated down many rows is measured once.
      // Columns only ever widen here.
      auto [at, isNew] = textWidths_.try_emplace(text, 0);
      if (isNew) at->second = metrics.horizontalAdvance(QString::fromStdString(GbkToUtf8(text)));
      needed = std::max(needed, kTextInset + at->second + kTextSlack);
    }
    if (needed > width) grid_.SetColWidth(col, needed);
  }
}

void GridWidget::SyncScrollBars() {
  // setValue can call scrollContentsBy; the flag stops it from writing half-updated bar values
  // back into the grid.
  syncingScrollBars_ = true;
  // Bar values count the scrollable rows and columns past the fixed ones. The vertical page is one
  // screen of rows; the horizontal bar steps one column at a time.
  verticalScrollBar()->setRange(0, grid_.MaxTopRow() - grid_.FixedRows());
  verticalScrollBar()->setPageStep(grid_.VisibleRowCount());
  verticalScrollBar()->setValue(grid_.TopRow() - grid_.FixedRows());
  horizontalScrollBar()->setRange(0, grid_.MaxLeftCol() - grid_.FixedCols());
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setValue(grid_.LeftCol() - grid_.FixedCols());
  syncingScrollBars_ = false;
}

void GridWidget::scrollContentsBy(int, int) {
  if (syncingScrollBars_) return;
  // Adding the fixed counts back turns a bar value into an index; for example, value 0 puts TopRow
  // at FixedRows.
  grid_.SetTopLeft(grid_.FixedCols() + horizontalScrollBar()->value(),
                   grid_.FixedRows() + verticalScrollBar()->value());
  viewport()->update();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  SyncClientSize();
}

// Each edge lies at its design position scaled, so that rounding never adds up along a row.
std::vector<GridWidget::Span> GridWidget::VisibleCols() const {
  std::vector<Span> cols;
  int x = 0;
  const int width = viewport()->width();
  // x advances in design pixels, and each edge is scaled on its own. At scale 1.5 with width 33,
  // the first column spans 0 to 50 and the next begins at Scaled(34) = 51. A span is listed while
  // its start is inside the viewport, so the last one may be cut off.
  auto add = [&](int c) {
    const int next = x + grid_.ColWidth(c) + kGridLine;
    cols.push_back({c, Scaled(x), Scaled(next - kGridLine)});
    x = next;
  };
  for (int c = 0; c < grid_.FixedCols() && Scaled(x) < width; ++c) add(c);
  for (int c = grid_.LeftCol(); c < grid_.ColCount() && Scaled(x) < width; ++c) add(c);
  return cols;
}

std::vector<GridWidget::Span> GridWidget::VisibleRows() const {
  std::vector<Span> rows;
  int y = 0;
  const int height = viewport()->height();
  auto add = [&](int r) {
    rows.push_back({r, Scaled(y), Scaled(y + Grid::kDefaultRowHeight)});
    y += kRowPitch;
  };
  for (int r = 0; r < grid_.FixedRows() && Scaled(y) < height; ++r) add(r);
  for (int r = grid_.TopRow(); r < grid_.RowCount() && Scaled(y) < height; ++r) add(r);
  return rows;
}

// end is the grid line's position and the test includes it, so a point on the line counts as the
// cell before it. A point outside every span gives (-1, -1).
QPoint GridWidget::CellAt(const QPoint& position) const {
  int col = -1;
  int row = -1;
  for (const Span& c : VisibleCols()) {
    if (position.x() >= c.begin && position.x() <= c.end) col = c.index;
  }
  for (const Span& r : VisibleRows()) {
    if (position.y() >= r.begin && position.y() <= r.end) row = r.index;
  }
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

QRect GridWidget::CellRect(int col, int row) const {
  QRect rect;
  for (const Span& c : VisibleCols()) {
    // A missing column or row leaves that extent unset, so the rect has zero width or height and
    // comes back empty.
    if (c.index == col) rect.setLeft(c.begin), rect.setRight(c.end - 1);
  }
  for (const Span& r : VisibleRows()) {
    if (r.index == row) rect.setTop(r.begin), rect.setBottom(r.end - 1);
  }
  return rect.width() > 0 && rect.height() > 0 ? rect : QRect();
}

void GridWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const QPalette& colours = palette();
  const QRect dirty = event->rect();
  const int inset = Scaled(kTextInset);
  const auto cols = VisibleCols();
  for (const Span& r : VisibleRows()) {
    // Rows and cells outside the dirty rectangle are skipped. Each cell is tested together with
    // its trailing line, because the lines are drawn at its right and bottom edges.
    if (r.begin > dirty.bottom() || r.end < dirty.top()) continue;
    for (const Span& c : cols) {
      const QRect cell(c.begin, r.begin, c.end - c.begin, r.end - r.begin);
      if (!cell.adjusted(0, 0, kGridLine, kGridLine).intersects(dirty)) continue;
      const bool fixed = c.index < grid_.FixedCols() || r.index < grid_.FixedRows();
      const bool current = !fixed && c.index == grid_.Col() && r.index == grid_.Row();
      QColor background = fixed ? colours.color(QPalette::Button)
                                : current ? colours.color(QPalette::Highlight)
                                          : colours.color(QPalette::Base);
      painter.fillRect(cell, background);
      painter.setPen(fixed ? colours.color(QPalette::Dark) : colours.color(QPalette::Midlight));
      painter.drawLine(c.end, r.begin, c.end, r.end);
      painter.drawLine(c.begin, r.end, c.end, r.end);
      if (current && hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::HighlightedText), 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
      }
      const Text& text = grid_.Cell(c.index, r.index);
      // Text is clipped to its own cell so a long text cannot spill into the next column, and
      // clipping is turned off again for the lines of the next cell.
      if (text.empty() || cell.width() <= inset) continue;
      painter.setPen(current ? colours.color(QPalette::HighlightedText)
                             : colours.color(QPalette::Text));
      painter.setClipRect(cell);
      painter.drawText(cell.adjusted(inset, inset, 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QString::fromStdString(GbkToUtf8(text)));
      painter.setClipping(false);
    }
  }
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  // Any button takes focus, but only the left button moves the current cell. A click outside the
  // cells passes (-1, -1) on to Click.
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QPoint cell = CellAt(event->position().toPoint());
  grid_.Click(cell.x(), cell.y());
  ShowCurrent();
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit activated();
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  // Copy is checked before the key switch, so Ctrl+C is never taken as a plain key.
  if (event->matches(QKeySequence::Copy)) {
    emit copyRequested();
    return;
  }
  const int page = grid_.VisibleRowCount();
  int col = grid_.Col();
  int row = grid_.Row();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: emit activated(); return;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: col = grid_.FixedCols(); break;
    case Qt::Key_End: col = grid_.ColCount() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  // The keys only compute a target; MoveCurrentTowards decides where the current cell ends up.
  // Home goes to the first non-fixed column and End to the last column.
  grid_.MoveCurrentTowards(col, row);
  ShowCurrent();
}

void GridWidget::ShowCurrent() {
  // Resyncs the bars from the grid's top-left after a move, then repaints the viewport.
  SyncScrollBars();
  viewport()->update();
}
