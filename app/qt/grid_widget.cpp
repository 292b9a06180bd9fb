/*
 * Shows a Grid model in a scroll area and turns mouse, key and scroll bar input into changes of
 * its current cell and its top-left position. The Grid holds the cells, the fixed rows and
 * columns, the current cell and the scroll position. The widget mirrors that state into its scroll
 * bars and repaints. Change notices from the model are gathered into one sync and repaint on the
 * next turn of the event loop. Scroll bar values count from the first non-fixed row or column, so
 * FixedRows or FixedCols is added or taken off on every transfer. Cell positions are worked out on
 * each call from column widths and a fixed row pitch.
 */
#include "app/qt/grid_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "platform/gbk.h"

namespace {

constexpr int kGridLine = 1;
// Each row takes the default height plus a one-pixel line below it. A height of 18 gives a pitch
// of 19.
constexpr int kRowPitch = Grid::kDefaultRowHeight + kGridLine;
// Text starts two pixels in from the cell's top-left corner.
constexpr int kTextInset = 2;

}  // namespace

GridWidget::GridWidget(Grid& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(grid) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  grid_.SetChangeListener([this] { ModelChanged(); });
  SyncScrollBars();
}

// Model changes come in bursts (a view writes thousands of cells); they are drawn once, after
// the burst.
void GridWidget::ModelChanged() {
  // The first change queues a zero-delay timer. Later changes made before it fires return here and
  // are covered by that one sync.
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    syncPending_ = false;
    SyncScrollBars();
    viewport()->update();
  });
}

void GridWidget::SyncScrollBars() {
  // setValue makes the scroll area call scrollContentsBy. The flag keeps that call from writing
  // half-synced values back into the grid.
  syncingScrollBars_ = true;
  verticalScrollBar()->setRange(0, grid_.MaxTopRow() - grid_.FixedRows());
  verticalScrollBar()->setPageStep(grid_.VisibleRowCount());
  verticalScrollBar()->setValue(grid_.TopRow() - grid_.FixedRows());
  horizontalScrollBar()->setRange(0, grid_.MaxLeftCol() - grid_.FixedCols());
  // Columns differ in width, so a page on the horizontal bar is one column.
  horizontalScrollBar()->setPageStep(1);
  horizontalScrollBar()->setValue(grid_.LeftCol() - grid_.FixedCols());
  syncingScrollBars_ = false;
}

void GridWidget::scrollContentsBy(int, int) {
  if (syncingScrollBars_) return;
  // With one fixed row, a vertical value of 5 makes row 6 the top row.
  grid_.SetTopLeft(grid_.FixedCols() + horizontalScrollBar()->value(),
                   grid_.FixedRows() + verticalScrollBar()->value());
  viewport()->update();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The grid receives the viewport's size in pixels.
  grid_.SetClientSize(viewport()->width(), viewport()->height());
}

// Each pair is a column and its left x. Fixed columns come first from x = 0, then columns from
// LeftCol. The loop stops once x reaches the viewport's width, so the last column may be only
// partly visible.
std::vector<std::pair<int, int>> GridWidget::VisibleCols() const {
  std::vector<std::pair<int, int>> cols;
  int x = 0;
  const int width = viewport()->width();
  for (int c = 0; c < grid_.FixedCols() && x < width; ++c) {
    cols.emplace_back(c, x);
    x += grid_.ColWidth(c) + kGridLine;
  }
  for (int c = grid_.LeftCol(); c < grid_.ColCount() && x < width; ++c) {
    cols.emplace_back(c, x);
    x += grid_.ColWidth(c) + kGridLine;
  }
  return cols;
}

std::vector<std::pair<int, int>> GridWidget::VisibleRows() const {
  std::vector<std::pair<int, int>> rows;
  int y = 0;
  const int height = viewport()->height();
  // Rows follow the same order with a fixed pitch.
  for (int r = 0; r < grid_.FixedRows() && y < height; ++r, y += kRowPitch) rows.emplace_back(r, y);
  for (int r = grid_.TopRow(); r < grid_.RowCount() && y < height; ++r, y += kRowPitch) {
    rows.emplace_back(r, y);
  }
  return rows;
}

QPoint GridWidget::CellAt(const QPoint& position) const {
  int col = -1;
  int row = -1;
  for (auto [c, x] : VisibleCols()) {
    // The grid line after a cell counts as part of that cell. A point outside every cell gives
    // (-1, -1).
    if (position.x() >= x && position.x() < x + grid_.ColWidth(c) + kGridLine) col = c;
  }
  for (auto [r, y] : VisibleRows()) {
    if (position.y() >= y && position.y() < y + kRowPitch) row = r;
  }
  if (col < 0 || row < 0) return {-1, -1};
  return {col, row};
}

QRect GridWidget::CellRect(int col, int row) const {
  QRect rect;
  for (auto [c, x] : VisibleCols()) {
    // The rectangle leaves out the grid line. A cell that is not visible gives an empty QRect.
    if (c == col) rect.setX(x), rect.setWidth(grid_.ColWidth(c));
  }
  for (auto [r, y] : VisibleRows()) {
    if (r == row) rect.setY(y), rect.setHeight(Grid::kDefaultRowHeight);
  }
  return rect.width() > 0 && rect.height() > 0 ? rect : QRect();
}

void GridWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.setFont(font());
  const QPalette& colours = palette();
  const QRect dirty = event->rect();
  const auto cols = VisibleCols();
  for (auto [r, y] : VisibleRows()) {
    // Rows outside the dirty rectangle are skipped. Columns are checked per cell below.
    if (y > dirty.bottom() || y + kRowPitch < dirty.top()) continue;
    for (auto [c, x] : cols) {
      const int width = grid_.ColWidth(c);
      const QRect cell(x, y, width, Grid::kDefaultRowHeight);
      if (!cell.adjusted(0, 0, kGridLine, kGridLine).intersects(dirty)) continue;
      // Fixed cells use the Button colour. Only a non-fixed cell can be current and get the
      // Highlight colour.
      const bool fixed = c < grid_.FixedCols() || r < grid_.FixedRows();
      const bool current = !fixed && c == grid_.Col() && r == grid_.Row();
      QColor background = fixed ? colours.color(QPalette::Button)
                                : current ? colours.color(QPalette::Highlight)
                                          : colours.color(QPalette::Base);
      painter.fillRect(cell, background);
      painter.setPen(fixed ? colours.color(QPalette::Dark) : colours.color(QPalette::Midlight));
      // The right and bottom lines lie on the pixel just past the cell.
      painter.drawLine(x + width, y, x + width, y + Grid::kDefaultRowHeight);
      painter.drawLine(x, y + Grid::kDefaultRowHeight, x + width, y + Grid::kDefaultRowHeight);
      const Text& text = grid_.Cell(c, r);
      // A cell no wider than the inset has no room for text.
      if (text.empty() || width <= kTextInset) continue;
      painter.setPen(current ? colours.color(QPalette::HighlightedText)
                             : colours.color(QPalette::Text));
      // The clip keeps long text inside its cell and is switched off after each cell.
      painter.setClipRect(cell);
      painter.drawText(cell.adjusted(kTextInset, kTextInset, 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QString::fromStdString(GbkToUtf8(text)));
      painter.setClipping(false);
    }
  }
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  QPoint cell = CellAt(event->position().toPoint());
  // Fixed cells and the space outside the cells leave the current cell where it is.
  if (cell.x() < grid_.FixedCols() || cell.y() < grid_.FixedRows()) return;
  MoveCurrent(cell.x(), cell.y());
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press before a double click has already moved the current cell, so only the signal is
  // emitted here.
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  // Page Up and Page Down move by as many rows as the viewport shows.
  const int page = grid_.VisibleRowCount();
  int col = grid_.Col();
  int row = grid_.Row();
  switch (event->key()) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    // Home and End change only the column: Home goes to the first non-fixed column and End to the
    // last one.
    case Qt::Key_Home: col = grid_.FixedCols(); break;
    case Qt::Key_End: col = grid_.ColCount() - 1; break;
    // Other keys go to the scroll area itself and leave the current cell alone.
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  // The move stays within the non-fixed cells. For example, Up on the first non-fixed row stays
  // put.
  MoveCurrent(std::clamp(col, grid_.FixedCols(), grid_.ColCount() - 1),
              std::clamp(row, grid_.FixedRows(), grid_.RowCount() - 1));
}

void GridWidget::MoveCurrent(int col, int row) {
  if (col != grid_.Col()) grid_.SetCol(col);
  if (row != grid_.Row()) grid_.SetRow(row);
  // The scroll bars are synced at once from the grid's top row and left column after the move,
  // without waiting for the queued change notice.
  SyncScrollBars();
  viewport()->update();
}
