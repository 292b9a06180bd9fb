// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Pixels between the main window's frame and the placed window's frame.
constexpr int kGapToMainWindow = 8;

}  // namespace

void PlaceBeside(QWidget* window, const QWidget* main) {
  const QRect beside = main->frameGeometry();
  const QRect screen = main->screen()->availableGeometry();
  const QSize outer = window->frameGeometry().size();
  int x = beside.right() + 1 + kGapToMainWindow;
  // When the right side has no room, the window goes to the left of the main window.
  if (x + outer.width() > screen.right() + 1) x = beside.left() - kGapToMainWindow - outer.width();
  // When neither side fits, the window stands against the screen's right edge and overlaps the
  // main window.
  if (x < screen.left()) x = screen.right() + 1 - outer.width();
  // The max keeps the upper bound at or above the screen's top. For example, with a screen bottom
  // of 767 and a window 900 high, the bound is 0, so y is 0 and the window's top stays on screen.
  const int y = std::clamp(beside.top(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  window->move(x, y);
}
