// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/guide_grid.h"

#include <QPainter>

// Draws over whatever the square already holds. The painter's state is saved first and restored at
// the end, so the caller gets its own pen and brush back.
void PaintGuideGrid(QPainter& painter, const QRectF& square, GuideGrid grid, const QPen& border,
                    QPen guide) {
  if (grid == GuideGrid::kNone) return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(border);
  painter.drawRect(square);
  // `guide` is a by-value parameter, so setting the dash here leaves the caller's pen unchanged.
  guide.setStyle(Qt::DashLine);
  painter.setPen(guide);
  const QPointF centre = square.center();
  painter.drawLine(QPointF(square.left(), centre.y()), QPointF(square.right(), centre.y()));
  painter.drawLine(QPointF(centre.x(), square.top()), QPointF(centre.x(), square.bottom()));
  // Every grid other than kNone gets the two middle lines. Only kMiZiGe adds the two
  // corner-to-corner diagonals.
  if (grid == GuideGrid::kMiZiGe) {
    painter.drawLine(square.topLeft(), square.bottomRight());
    painter.drawLine(square.topRight(), square.bottomLeft());
  }
  painter.restore();
}
