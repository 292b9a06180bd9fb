// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// HandwritingPadWindow: the handwriting pad, a window of its own beside the main window. It shows
// the pad's model: the writing square, the row of candidates under it, the undo and clear
// buttons and a line that says what to do or what is wrong. Every stroke, undo and clear goes to
// the model through the main window's dispatch; a candidate picked is handed to the main window,
// which looks it up as the find box does.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "handwriting/handwriting_pad.h"

class QLabel;
class QPushButton;
class WritingArea;

class HandwritingPadWindow : public QWidget {
  Q_OBJECT

 public:
  using Dispatch = std::function<void(const std::function<void()>&)>;

  HandwritingPadWindow(HandwritingPad& model, Dispatch dispatch, QWidget* parent);

  // Opens the model (which reads its file the first time) and brings the window up, the first
  // time beside `beside`, with the keyboard on the writing square.
  void Open(const QWidget& beside);
  const HandwritingPad& Model() const { return model_; }

 signals:
  // The candidate `number` (0 is the first) was clicked, or chosen with Enter or a digit key.
  void candidatePicked(int number);

 private:
  void AddKeys();
  void Sync();
  void Pick(int number);
  void Copy(int number);
  QString StatusText() const;

  HandwritingPad& model_;
  Dispatch dispatch_;
  WritingArea* area_ = nullptr;
  std::vector<QPushButton*> candidates_;
  QLabel* status_ = nullptr;
  bool placed_ = false;
};
