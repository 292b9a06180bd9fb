// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/shown_window.h"

#include <QApplication>

// The window is built on `form`, which the member order constructs first. Show's pending events
// are delivered before the grid is looked up, and `grid` is null if no child is named StringGrid1.
ShownWindow::ShownWindow() : window(form) {
  window.show();
  QApplication::processEvents();
  grid = window.findChild<GridWidget*>("StringGrid1");
}

ShownWindow& Shown() {
  // Made on first call and never destroyed, so references the registered lambdas hold stay valid
  // for the whole run.
  static ShownWindow* const shown = new ShownWindow;
  return *shown;
}
