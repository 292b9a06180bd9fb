// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WritingArea: the handwriting pad's square, where a mouse, a tablet's pen or a finger writes. It
// draws the light 米字格 guide, the strokes of the pad's model and the stroke being written, and
// hands each finished stroke on. Points are in units of a square of kDrawingBoxSize, whatever
// the area's size on screen.
#pragma once

#include <QTransform>
#include <QWidget>

#include "handwriting/handwriting_pad.h"

class WritingArea : public QWidget {
  Q_OBJECT

 public:
  WritingArea(const HandwritingPad& model, QWidget* parent);

  // Where the square of kDrawingBoxSize units lies in the widget.
  QTransform BoxTransform() const;

 signals:
  // Pen-up: the stroke from pen-down to here.
  void strokeWritten(const InkStroke& stroke);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;

 private:
  void PenDown(QPointF position);
  void PenMoved(QPointF position);
  void PenUp();
  StrokePoint InBox(QPointF position) const;

  const HandwritingPad& model_;
  InkStroke writing_;  // the stroke under the pen, empty between strokes
  bool penDown_ = false;
};
