// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GridWidget: draws a Grid and takes the mouse and keys for it. The fixed rows and columns stay
// in place while the others scroll; only the cells on screen are painted, converted to UTF-8 as
// they are drawn. The rules of the grid (counts, widths, current cell) live in Grid, in its own
// design pixels; the widget draws them scaled by its zoom.
#pragma once

#include <QAbstractScrollArea>
#include <unordered_map>

#include "tables/grid.h"

class GridWidget : public QAbstractScrollArea {
  Q_OBJECT

 public:
  GridWidget(Grid& grid, QWidget* parent = nullptr);

  // The cell under a point of the viewport, or (-1, -1) outside the cells.
  QPoint CellAt(const QPoint& position) const;
  // The viewport rectangle of a cell on screen; empty when it is scrolled away.
  QRect CellRect(int col, int row) const;

  // The font of the cells at the design size.
  void SetDesignFont(const QFont& font);
  // Draws the grid at `scale` times its design size: its font and its cells grow together.
  void SetScale(double scale);
  double Scale() const { return scale_; }

 signals:
  // A double-click on the grid (the first click of the pair has already moved the current cell),
  // or Enter on the current cell.
  void activated();
  // Ctrl+C: the current cell's text is asked for.
  void copyRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // A column or row on screen: its index, and where it starts and ends on screen, the grid line
  // after it excluded.
  struct Span {
    int index;
    int begin;
    int end;
  };
  // The columns on screen, fixed ones first; the same for rows.
  std::vector<Span> VisibleCols() const;
  std::vector<Span> VisibleRows() const;
  // A design coordinate on screen.
  int Scaled(int designPixels) const;
  void ModelChanged();
  void SyncScrollBars();
  void ApplyScale();
  void SyncClientSize();
  // Scrolls to the current cell and draws it.
  void ShowCurrent();
  // Widens every column whose texts the design font would cut, to its longest text.
  void FitColumnsToTexts();

  Grid& grid_;
  QFont designFont_;
  // The widest a byte of GBK text can be drawn in the design font, and the widths of the texts
  // measured so far in it.
  double widestPerByte_ = 0;
  std::unordered_map<Text, int> textWidths_;
  double scale_ = 1;
  bool syncPending_ = false;
  bool syncingScrollBars_ = false;
};
