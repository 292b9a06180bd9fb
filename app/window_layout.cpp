// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_layout.h"

#include <algorithm>
#include <cmath>

#include "app/zoom_steps.h"

namespace {

// The design places of the controls that move or grow.
const QRect kGrid(8, 32, 561, 593);
const QRect kMemo(584, 32, 425, 481);
const QRect kPanel(584, 520, 425, 121);
const QRect kHelpButton(928, 528, 75, 25);

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

}  // namespace

double ControlScale(double zoom, double largest) { return std::min({zoom, 1.0, largest}); }

QSize LeastClientSize(QSize designClient, double controlScale) {
  return {Scaled(designClient.width(), controlScale), Scaled(designClient.height(), controlScale)};
}

QRect ScaledRect(const QRect& design, double scale) {
  const QPoint topLeft(Scaled(design.left(), scale), Scaled(design.top(), scale));
  const QPoint end(Scaled(design.right() + 1, scale), Scaled(design.bottom() + 1, scale));
  return QRect(topLeft, end - QPoint(1, 1));
}

WindowLayout LayOutWindow(QSize client, QSize designClient, double zoom, double controlScale,
                          int minMemoHeight) {
  WindowLayout layout;
  const double scale = controlScale;
  const QSize extra = (client - LeastClientSize(designClient, scale)).expandedTo(QSize(0, 0));
  const QRect grid = ScaledRect(kGrid, scale);
  const QRect memo = ScaledRect(kMemo, scale);
  const QRect panel = ScaledRect(kPanel, scale);
  const int right = panel.right() + extra.width();
  const int bottom = panel.bottom() + extra.height();
  // The distances between neighbours' edges.
  const int gridGap = memo.left() - grid.right();
  const int memoGap = panel.top() - memo.bottom();

  // The grid takes the extra width first, as far as its design width zoomed.
  const int gridWidth =
      std::clamp(Scaled(kGrid.width(), zoom), grid.width(), grid.width() + extra.width());
  const int columnLeft = memo.left() + gridWidth - grid.width();

  // The panel and the pane as large as the zoom asks, as far as the column beside the grid and
  // the pane's least height above the panel allow.
  const double widest = double(right - columnLeft + 1) / kPanel.width();
  const int column = bottom - memo.top() + 1;  // the pane, the gap under it and the panel
  const double tallest = double(column - (memoGap - 1) - minMemoHeight) / kPanel.height();
  layout.panelScale = std::min({zoom, widest, std::max(tallest, scale)});

  const QSize panelSize(Scaled(kPanel.width(), layout.panelScale),
                        Scaled(kPanel.height(), layout.panelScale));
  layout.panel = QRect(QPoint(right - panelSize.width() + 1, bottom - panelSize.height() + 1),
                       panelSize);
  layout.helpButton = ScaledRect(kHelpButton, scale).translated(layout.panel.topRight() -
                                                                panel.topRight());
  layout.memo = QRect(QPoint(columnLeft, memo.top()), QPoint(right, layout.panel.top() - memoGap));
  layout.grid = QRect(grid.topLeft(), QPoint(columnLeft - gridGap, grid.bottom() + extra.height()));
  layout.bottomShift = extra.height();
  layout.rightShift = extra.width();
  return layout;
}

int FittingZoom(QSize available, QSize designClient, QSize frame) {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
    if (*step > kDesignZoom) continue;
    const QSize outer = LeastClientSize(designClient, *step / double(kDesignZoom)) + frame;
    if (outer.width() <= available.width() && outer.height() <= available.height()) return *step;
  }
  return kZoomSteps.front();
}

QPoint OpeningPlace(const QRect& available, QSize outer, QPoint designPlace) {
  if (available.contains(QRect(designPlace, outer))) return designPlace;
  const QPoint centred = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
  return {std::max(available.left(), centred.x()), std::max(available.top(), centred.y())};
}
