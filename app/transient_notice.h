// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TransientNotice: a short word shown over a part of the window for a moment, for what happens
// without a visible change of its own (a zoom step, a copy to the clipboard). It takes neither
// the keyboard nor the mouse, and a screen reader hears it as an alert.
#pragma once

#include <QLabel>
#include <QTimer>

class TransientNotice : public QLabel {
  Q_OBJECT

 public:
  explicit TransientNotice(QWidget* parent);

  // Shows the text centred near the bottom of `over` (in the parent's coordinates) for a moment;
  // a new notice replaces the one shown.
  void Show(const QString& text, const QRect& over);

 private:
  QTimer hideTimer_;
};
