// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window's controls stand when the window is larger than its design size, or its text
// zoomed. At the design size and zoom every control stands at its design place.
//
// The grid takes the extra width and height; the text pane takes the extra height, at the right
// edge; the controls under the grid follow the bottom edge, and the details panel and the help
// button the bottom-right corner. The text pane and the details panel widen with the zoom as far
// as the grid keeps its design width, so that a zoom never needs a larger window.
#pragma once

#include <QRect>
#include <QSize>

struct WindowLayout {
  QRect grid;
  QRect memo;
  QRect panel;
  QRect helpButton;
  // How far the controls under the grid move down; the controls under the details panel move
  // right as far too.
  int bottomShift = 0;
  int rightShift = 0;
  // How much larger than its design the details panel and its labels are drawn.
  double panelScale = 1;
};

// `extra` is how much larger than its design the window's client area is; `zoom` is the zoom of
// the text (1 at the design size); the text pane keeps at least `minMemoHeight` pixels.
WindowLayout LayOutWindow(QSize extra, double zoom, int minMemoHeight);
