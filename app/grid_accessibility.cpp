// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/grid_accessibility.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/grid_widget.h"
#include "platform/gbk.h"
#include "tables/grid_headers.h"

namespace {

// Once this many cells are made, those off screen are let go.
constexpr size_t kKeptCells = 4096;

// Grid texts are GBK bytes; they are converted to UTF-8 and then to a QString for the screen
// reader.
QString ToQt(const Text& text) { return QString::fromStdString(GbkToUtf8(text)); }

// Gives the index of the first element equal to value, or -1 when there is none. It turns a row or
// column number into its slot among those on screen; for example, rows on screen {0, 40, 41, 42}
// and value 41 give 2.
template <typename Container>
int PositionOf(const Container& container, int value) {
  const auto at = std::find(container.begin(), container.end(), value);
  return at == container.end() ? -1 : static_cast<int>(at - container.begin());
}

// A cell holds only its row, its column and its table, and no text of its own. Every answer is
// read from the grid's model when it is asked for, so a cell never reports old text. Cells have no
// QObject; cellAt registers each one with the accessibility cache, which owns it.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(GridAccessible* table, int row, int col)
      : table_(table), row_(row), col_(col) {}

  // A cell stays alive until DropCells, even after the model shrinks, so every method that reads
  // the model checks this first. Negative places never get here because cellAt rejects them.
  bool isValid() const override {
    const GridWidget* view = table_->View();
    return view && row_ < view->Model().RowCount() && col_ < view->Model().ColCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    const GridWidget* view = table_->View();
    if (kind == QAccessible::Name) return ToQt(view->Model().Cell(col_, row_));
    if (kind == QAccessible::Description) return view->CellDescription(col_, row_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  // Screen readers work in screen coordinates, so the viewport rectangle is mapped to global
  // coordinates. A cell scrolled out of view has an empty CellRect and reports an empty rectangle.
  QRect rect() const override {
    if (!isValid()) return {};
    const GridWidget* view = table_->View();
    const QRect onViewport = view->CellRect(col_, row_);
    if (onViewport.isEmpty()) return {};
    return {view->viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size()};
  }

  // Fixed rows are tested before fixed columns. With one fixed row and one fixed column, the
  // corner cell (0, 0) is therefore a ColumnHeader.
  QAccessible::Role role() const override {
    if (!isValid()) return QAccessible::Cell;
    const Grid& model = table_->View()->Model();
    if (row_ < model.FixedRows()) return QAccessible::ColumnHeader;
    if (col_ < model.FixedCols()) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }

  // Only record cells, those past both the fixed rows and the fixed columns, can be focusable or
  // selectable, which matches isSelected and CurrentCell. A cell counts as focused only while the
  // widget itself has keyboard focus.
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const GridWidget* view = table_->View();
    const Grid& model = view->Model();
    const bool record = row_ >= model.FixedRows() && col_ >= model.FixedCols();
    state.focusable = record;
    state.selectable = record;
    state.selected = isSelected();
    state.focused = state.selected && view->hasFocus();
    state.invisible = model.ColHidden(col_);
    state.offscreen = view->CellRect(col_, row_).isEmpty();
    return state;
  }

  // This offers the table-cell interface only; asking for any other interface type gives nullptr.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // The current cell is the grid's selection.
  bool isSelected() const override {
    if (!isValid()) return false;
    const Grid& model = table_->View()->Model();
    return row_ == model.Row() && col_ == model.Col() && row_ >= model.FixedRows() &&
           col_ >= model.FixedCols();
  }
  // Header cells come through the table's cellAt, so they share its cache. ColumnHeaderRows
  // chooses which fixed rows head this column; RowHeaderCols does the same for rows.
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    QList<QAccessibleInterface*> headers;
    if (!isValid()) return headers;
    for (int row : ColumnHeaderRows(table_->View()->Model(), col_))
      headers << table_->cellAt(row, col_);
    return headers;
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    QList<QAccessibleInterface*> headers;
    if (!isValid()) return headers;
    for (int col : RowHeaderCols(table_->View()->Model(), row_))
      headers << table_->cellAt(row_, col);
    return headers;
  }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

  // Lets indexOfChild make sure a cell belongs to this table and not to another grid's.
  const GridAccessible* Table() const { return table_; }

 private:
  GridAccessible* table_;
  int row_;
  int col_;
};

// Qt asks this factory about objects that need an interface. Only a GridWidget gets a
// GridAccessible; any other object gets nullptr.
QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
  auto* grid = qobject_cast<GridWidget*>(object);
  return grid ? new GridAccessible(grid) : nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  // A function-local static is initialised once, so the factory is installed only on the first
  // call. The comma expression exists only to give the static a value.
  static const bool installed = (QAccessible::installFactory(&GridAccessibleFactory), true);
  Q_UNUSED(installed);
}

// Without readings, the text gives only strokes and radical. With readings, they are joined by a
// separator that is translated on its own.
QString CharacterDescription(const CharacterSummary& summary) {
  const QString strokes = ToQt(summary.strokes);
  const QString radical = ToQt(summary.radical);
  if (summary.readings.empty()) {
    return QCoreApplication::translate("GridAccessible", "%1 划，部首 %2").arg(strokes, radical);
  }
  QStringList readings;
  for (const Text& reading : summary.readings) readings << ToQt(reading);
  const QString between =
      QCoreApplication::translate("GridAccessible", "、", "between two readings of a character");
  return QCoreApplication::translate("GridAccessible", "拼音 %1，%2 划，部首 %3")
      .arg(readings.join(between), strokes, radical);
}

// The table starts from the model's present revision and current cell, so the first TellChanges
// does not announce what was already there.
GridAccessible::GridAccessible(GridWidget* grid)
    : QAccessibleWidget(grid, QAccessible::Table),
      toldRevision_(grid->Model().ContentRevision()),
      toldCurrent_(grid->Model().Col(), grid->Model().Row()) {}

// The cache owns the cell interfaces. They are deleted by id here so that none outlives the table
// it points to.
GridAccessible::~GridAccessible() { DropCells(); }

// queryAccessibleInterface makes the interface through the factory when needed. dynamic_cast gives
// nullptr if the widget's interface is not a GridAccessible.
GridAccessible* GridAccessible::Of(GridWidget* grid) {
  return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

// This is nullptr once the widget is gone, which is why callers test it.
GridWidget* GridAccessible::View() const { return qobject_cast<GridWidget*>(object()); }

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::rowCount() const { return View() ? View()->Model().RowCount() : 0; }

int GridAccessible::columnCount() const { return View() ? View()->Model().ColCount() : 0; }

// A place outside the model gives nullptr. A cached id is reused while the cache still knows it;
// if the cache has dropped it, the entry is erased and a new cell is made. Going past kKeptCells
// only schedules a prune, so the cell returned now, and those the caller already holds, stay
// valid. The const_cast is needed because a cell keeps a non-const table pointer.
QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const std::pair key(row, column);
  if (auto made = cells_.find(key); made != cells_.end()) {
    if (QAccessibleInterface* cell = QAccessible::accessibleInterface(made->second)) return cell;
    cells_.erase(made);
  }
  auto* cell = new GridCellAccessible(const_cast<GridAccessible*>(this), row, column);
  cells_[key] = QAccessible::registerAccessibleInterface(cell);
  if (cells_.size() > kKeptCells) PruneSoon();
  return cell;
}

// The children are the cells on screen, row by row, the fixed ones included.
int GridAccessible::childCount() const {
  const GridWidget* view = View();
  if (!view) return 0;
  // For example, 22 rows and 5 columns on screen give 110 children.
  return static_cast<int>(view->RowsOnScreen().size() * view->ColsOnScreen().size());
}

// Children are numbered row by row over the cells on screen. With 5 columns on screen, index 12 is
// row slot 2, column slot 2. The empty-columns test also keeps the division below from dividing by
// zero.
QAccessibleInterface* GridAccessible::child(int index) const {
  const GridWidget* view = View();
  if (!view || index < 0) return nullptr;
  const std::vector<int> rows = view->RowsOnScreen();
  const std::vector<int> cols = view->ColsOnScreen();
  if (cols.empty() || static_cast<size_t>(index) >= rows.size() * cols.size()) return nullptr;
  return cellAt(rows[index / cols.size()], cols[index % cols.size()]);
}

// This is the inverse of child. It gives -1 for a cell of another table or a cell not on screen;
// row slot 2 and column slot 2 with 5 columns give back 12.
int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
  const GridWidget* view = View();
  if (!cell || cell->Table() != this || !view) return -1;
  const std::vector<int> cols = view->ColsOnScreen();
  const int row = PositionOf(view->RowsOnScreen(), cell->rowIndex());
  const int col = PositionOf(cols, cell->columnIndex());
  if (row < 0 || col < 0) return -1;
  return row * static_cast<int>(cols.size()) + col;
}

// x and y are global coordinates. CellAt gives (-1, -1) as a pair, so testing x alone is enough.
QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const GridWidget* view = View();
  if (!view) return nullptr;
  const QPoint cell = view->CellAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
  return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface* GridAccessible::focusChild() const {
  return View() && View()->hasFocus() ? CurrentCell() : nullptr;
}

// When the current place is a header, there is no current cell for screen readers.
QAccessibleInterface* GridAccessible::CurrentCell() const {
  const GridWidget* view = View();
  if (!view) return nullptr;
  const Grid& model = view->Model();
  if (model.Row() < model.FixedRows() || model.Col() < model.FixedCols()) return nullptr;
  return cellAt(model.Row(), model.Col());
}

// The selection is the current cell alone, so the count is 0 or 1.
int GridAccessible::selectedCellCount() const { return CurrentCell() ? 1 : 0; }

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  if (QAccessibleInterface* current = CurrentCell()) cells << current;
  return cells;
}

// View() is not checked for null here because columnCount is 0 without a view, so every column is
// rejected above. The description is the text of the first header row found for the column, or
// empty when there is none.
QString GridAccessible::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  const Grid& model = View()->Model();
  const std::vector<int> rows = ColumnHeaderRows(model, column);
  return rows.empty() ? QString() : ToQt(model.Cell(column, rows.front()));
}

QString GridAccessible::rowDescription(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const Grid& model = View()->Model();
  const std::vector<int> cols = RowHeaderCols(model, row);
  return cols.empty() ? QString() : ToQt(model.Cell(cols.front(), row));
}

// Any table-model change drops every cell, so no cell goes on answering for a place whose content
// has changed.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*) { DropCells(); }

// Kept up to date whether or not a screen reader listens, so that one that starts listening hears
// of the changes from then on and of nothing before; only a listener costs cells and events.
void GridAccessible::TellChanges() {
  const GridWidget* view = View();
  if (!view) return;
  const Grid& model = view->Model();
  const bool listening = QAccessible::isActive();
  if (model.ContentRevision() != toldRevision_) {
    toldRevision_ = model.ContentRevision();
    // The cells made for the old view would tell its texts under the new one's.
    DropCells();
    if (listening) {
      QAccessibleTableModelChangeEvent reset(View(), QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&reset);
    }
    toldCurrent_ = QPoint(-1, -1);  // nothing of the old view is left to deselect
  }
  // The current cell is stored as (column, row), the same order as toldCurrent_.
  const QPoint current(model.Col(), model.Row());
  if (current == toldCurrent_) return;
  // The new current cell is recorded before anything is announced. With no listener, the next call
  // still compares against the present state.
  const QPoint old = std::exchange(toldCurrent_, current);
  if (!listening) return;
  // After a revision change, old is (-1, -1), which cellAt rejects, so no deselect is sent.
  // Removal is sent before addition, and focus is sent only while the grid has the keyboard.
  if (QAccessibleInterface* oldCell = cellAt(old.y(), old.x())) {
    QAccessibleEvent deselected(oldCell, QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&deselected);
  }
  if (QAccessibleInterface* cell = CurrentCell()) {
    QAccessibleEvent selected(cell, QAccessible::SelectionAdd);
    QAccessible::updateAccessibility(&selected);
    if (view->hasFocus()) TellFocusedCell();
  }
}

// Nothing is announced when the current place is a header.
void GridAccessible::TellFocusedCell() {
  if (QAccessibleInterface* cell = CurrentCell()) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

// Each registered interface is deleted by its id. The method is const so that the const paths can
// call it as well; cells_ is mutable.
void GridAccessible::DropCells() const {
  for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

// Only one prune is pending at a time. The timer has the view as its context and the lambda
// captures the view, not this, and looks the table up again through Of when it runs.
void GridAccessible::PruneSoon() const {
  GridWidget* view = View();
  if (prunePending_ || !view) return;
  prunePending_ = true;
  QTimer::singleShot(0, view, [view] {
    if (GridAccessible* table = Of(view)) table->Prune();
  });
}

// The current cell is kept, even when it is a header. So is any cell whose row and column are both
// on screen; every other cell is deleted from the cache and dropped from the map.
void GridAccessible::Prune() const {
  prunePending_ = false;
  const GridWidget* view = View();
  if (!view) return;
  const std::vector<int> rows = view->RowsOnScreen();
  const std::vector<int> cols = view->ColsOnScreen();
  const Grid& model = view->Model();
  for (auto made = cells_.begin(); made != cells_.end();) {
    const auto [row, col] = made->first;
    const bool current = row == model.Row() && col == model.Col();
    if (current || (PositionOf(rows, row) >= 0 && PositionOf(cols, col) >= 0)) {
      ++made;
      continue;
    }
    QAccessible::deleteAccessibleInterface(made->second);
    made = cells_.erase(made);
  }
}
