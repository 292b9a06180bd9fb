// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrokeOrderWindow: the stroke-order view, a small window of its own beside the main window, so
// that no control of the main window is hidden or moved. It shows the form's StrokeOrder model
// over the learner's controls; the animation runs on the window's clock while the model's
// player runs. The look the learner chooses is kept in the user's settings, read when the window
// is first opened. Its size follows the main window's zoom.
#pragma once

#include <QElapsedTimer>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/dispatcher.h"
#include "strokes/number_places.h"
#include "strokes/stroke_order.h"

class QLabel;
struct PaperColours;
class QPainter;
class StrokeOrderControls;

class StrokeOrderWindow : public QWidget {
  Q_OBJECT

 public:
  StrokeOrderWindow(StrokeOrder& model, Dispatcher dispatch, QWidget* parent);

  // Takes the model's character and brings the window up; the first time beside `beside`, where
  // it hides none of its controls if the screen has room.
  void Restart(const QWidget* beside);
  // Shows the moment `elapsedMilliseconds` after the start of the animation, at normal speed.
  void ShowAt(int elapsedMilliseconds);
  int Elapsed() const;
  // Where the character's 1024-unit square lies in the window.
  QTransform CharacterTransform() const;
  // The window at `percent` of its design size, its text and icons with it.
  void SetZoom(int percent);

 signals:
  // A click or Enter: the user asks for the animation again.
  void replayRequested();
  // The practice-sheet button or Ctrl+P: a sheet of the character shown.
  void practiceSheetRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The player changed: the window follows its state, its clock and the settings its look.
  void PlayerChanged();
  QRectF CharacterSquare() const;
  void PaintStrokes(QPainter& painter, const StrokeOrderFrame& frame,
                    const PaperColours& colours) const;
  void PaintNumbers(QPainter& painter, int count, const PaperColours& colours);

  StrokeOrder& model_;
  Dispatcher dispatch_;
  StrokeOrderControls* controls_ = nullptr;
  QLabel* message_ = nullptr;  // shown instead of strokes when there are none
  std::vector<QPainterPath> outlines_;  // the shown character's, built once per request
  // The numbers' places, for the square's side in pixels they were placed for.
  std::vector<NumberBox> numberBoxes_;
  qreal numbersPlacedFor_ = 0;
  QElapsedTimer clock_;
  QTimer ticker_;
  StrokeOrderLook savedLook_;
  double scale_ = 1;
  bool placed_ = false;
};
