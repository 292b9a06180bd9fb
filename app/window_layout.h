// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window and its controls stand, at any size of the window and any zoom. At the design
// size and zoom every control stands at its design place.
//
// Below 100 % the zoom shrinks the whole window: every control, its font and the window's least
// size, so that a small screen gets the whole window. From 100 % up the controls keep their
// design size and the grid, the text pane and the details panel grow with the text: the grid
// first, up to its design width zoomed, so that it shows the code tables whole; then the text pane
// and the panel, as far as the window has room. A window larger than its least size gives its
// extra height to the grid and the text pane, and its extra width to the grid (as far as the zoom
// asks) and then to the text pane; the controls under the grid follow the bottom edge, and the
// details panel, the help button and the controls under the panel the bottom-right corner.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct WindowLayout {
  QRect grid;
  QRect memo;
  QRect panel;
  QRect helpButton;
  // How far the controls under the grid move down from their scaled design places; the controls
  // under the details panel move right as far too.
  int bottomShift = 0;
  int rightShift = 0;
  // How much larger than its design the details panel and its labels are drawn.
  double panelScale = 1;
};

// The scale of the window's controls at a zoom (1 at the design size): the zoom below the design
// size, never more than `largest`, the largest scale at which the window fits the screen.
double ControlScale(double zoom, double largest);

// The client area's least size with its controls at `controlScale`, `designClient` being its size
// at the design size.
QSize LeastClientSize(QSize designClient, double controlScale);

// `client` is the client area's size and `designClient` its size at the design size; `zoom` is the
// zoom of the text (1 at the design size) and `controlScale` that of the controls; the text pane
// keeps at least `minMemoHeight` pixels.
WindowLayout LayOutWindow(QSize client, QSize designClient, double zoom, double controlScale,
                          int minMemoHeight);

// The largest zoom step, in percent and at most the design size, at which the window with its
// frame fits the screen's available area; the smallest step when none does.
int FittingZoom(QSize available, QSize designClient, QSize frame);

// Where the window opens: at its design place when the whole window, frame included, lies inside
// the available area there; otherwise centred in it.
QPoint OpeningPlace(const QRect& available, QSize outer, QPoint designPlace);

// A design rectangle drawn at a scale, each edge rounded, so that neighbours stay neighbours.
QRect ScaledRect(const QRect& design, double scale);
