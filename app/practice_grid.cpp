// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/practice_grid.h"

#include <QPainter>

namespace {

// One light red, used for the square and for its dashed lines.
const QColor kPracticeGrid(232, 168, 168);

}  // namespace

void PaintPracticeGrid(QPainter& painter, const QRectF& square) {
  // save and restore leave the caller's pen and brush as they were.
  painter.save();
  // Without a brush, drawRect draws only the outline and paints nothing over what lies inside the
  // square.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kPracticeGrid, 1));
  painter.drawRect(square);
  painter.setPen(QPen(kPracticeGrid, 1, Qt::DashLine));
  const QPointF centre = square.center();
  // The two middle lines through the centre come first, then the two diagonals from corner to
  // corner.
  painter.drawLine(QPointF(square.left(), centre.y()), QPointF(square.right(), centre.y()));
  painter.drawLine(QPointF(centre.x(), square.top()), QPointF(centre.x(), square.bottom()));
  painter.drawLine(square.topLeft(), square.bottomRight());
  painter.drawLine(square.topRight(), square.bottomLeft());
  painter.restore();
}
