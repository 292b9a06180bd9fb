// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrokeOrderWindow: the stroke-order view, a small window of its own beside the main window, so
// that no control of the main window is hidden or moved. It shows the form's StrokeOrder model:
// the animation runs on its own clock, restarted whenever the model changes.
#pragma once

#include <QElapsedTimer>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <vector>

#include "strokes/stroke_order.h"

class QLabel;
class QPainter;

class StrokeOrderWindow : public QWidget {
  Q_OBJECT

 public:
  StrokeOrderWindow(const StrokeOrder& model, QWidget* parent);

  // Takes the model's character, starts the animation from the beginning and brings the window
  // up; the first time beside `beside`, where it hides none of its controls if the screen has room.
  void Restart(const QWidget* beside);
  // Shows the moment `elapsedMilliseconds` after the start of the animation.
  void ShowAt(int elapsedMilliseconds);
  int Elapsed() const { return elapsed_; }
  // Where the character's 1024-unit square lies in the window.
  QTransform CharacterTransform() const;

 signals:
  // A click, Enter or Space: the user asks for the animation again.
  void replayRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF CharacterSquare() const;
  void PaintPracticeGrid(QPainter& painter) const;
  void PaintStrokes(QPainter& painter, const StrokeOrderFrame& frame) const;
  void PaintNumbers(QPainter& painter) const;

  const StrokeOrder& model_;
  QLabel* message_ = nullptr;  // shown instead of strokes when there are none
  std::vector<QPainterPath> outlines_;  // the shown character's, built once per request
  QElapsedTimer clock_;
  QTimer ticker_;
  int elapsed_ = 0;
  bool placed_ = false;
};
