// GridWidget: draws a Grid and takes the mouse and keys for it. The fixed rows and columns stay
// in place while the others scroll; only the cells on screen are painted, converted to UTF-8 as
// they are drawn. The rules of the grid (counts, widths, current cell) live in Grid.
#pragma once

#include <QAbstractScrollArea>

#include "tables/grid.h"

class GridWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  GridWidget(Grid& grid, QWidget* parent = nullptr);

  // The cell under a point of the viewport, or (-1, -1) outside the cells.
  QPoint CellAt(const QPoint& position) const;
  // The viewport rectangle of a cell on screen; empty when it is scrolled away.
  QRect CellRect(int col, int row) const;

 signals:
  // A double-click on the grid; the first click of the pair has already moved the current cell.
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The left edges of the columns on screen, fixed ones first; the same for rows.
  std::vector<std::pair<int, int>> VisibleCols() const;
  std::vector<std::pair<int, int>> VisibleRows() const;
  void ModelChanged();
  void SyncScrollBars();
  void MoveCurrent(int col, int row);

  Grid& grid_;
  bool syncPending_ = false;
  bool syncingScrollBars_ = false;
};
