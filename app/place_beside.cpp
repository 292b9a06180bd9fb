// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/place_beside.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The space in pixels between the two windows' frames.
constexpr int kGapToMainWindow = 8;

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& mainWindow) {
  const QRect main = mainWindow.frameGeometry();
  const QRect screen = mainWindow.screen()->availableGeometry();
  const QSize outer = window.frameGeometry().size();
  // QRect::right() is left + width - 1, so the + 1 gives the first column past the main frame.
  // With the main frame's right edge at 799, the window starts at 808.
  int x = main.right() + 1 + kGapToMainWindow;
  if (x + outer.width() > screen.right() + 1) x = main.left() - kGapToMainWindow - outer.width();
  // Neither side fits, so the window is pinned to the screen's right edge and overlaps the main
  // window.
  if (x < screen.left()) x = screen.right() + 1 - outer.width();
  // The window keeps the main window's top while it stays on the screen. The max keeps clamp's
  // upper bound from falling below its lower bound when the window is taller than the screen,
  // which puts it at the screen's top.
  const int y = std::clamp(main.top(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  window.move(x, y);
}
