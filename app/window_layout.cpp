// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The design places of the controls that move or grow.
const QRect kGrid(8, 32, 561, 593);
const QRect kMemo(584, 32, 425, 481);
const QRect kPanel(584, 520, 425, 121);
const QRect kHelpButton(928, 528, 75, 25);

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

}  // namespace

WindowLayout LayOutWindow(QSize extra, double zoom, int minMemoHeight) {
  extra = extra.expandedTo(QSize(0, 0));
  const int right = kPanel.right() + extra.width();
  const int bottom = kPanel.bottom() + extra.height();
  // The distances between neighbours' edges.
  const int gridGap = kMemo.left() - kGrid.right();
  const int memoGap = kPanel.top() - kMemo.bottom();

  // The panel and the pane as large as the zoom asks, as far as the grid keeps its design width
  // and the pane its least height above the panel.
  const double widest = double(right - kMemo.left() + 1) / kPanel.width();
  const int column = bottom - kMemo.top() + 1;  // the pane, the gap under it and the panel
  const double tallest = double(column - (memoGap - 1) - minMemoHeight) / kPanel.height();
  const double panelScale = std::min({zoom, widest, std::max(tallest, 1.0)});

  WindowLayout layout;
  layout.panelScale = panelScale;
  const QSize panelSize(Scaled(kPanel.width(), panelScale), Scaled(kPanel.height(), panelScale));
  layout.panel = QRect(QPoint(right - panelSize.width() + 1, bottom - panelSize.height() + 1),
                       panelSize);
  layout.helpButton = kHelpButton.translated(layout.panel.topRight() - kPanel.topRight());
  layout.memo = QRect(QPoint(layout.panel.left(), kMemo.top()),
                      QPoint(right, layout.panel.top() - memoGap));
  layout.grid = QRect(kGrid.topLeft(),
                      QPoint(layout.panel.left() - gridGap, kGrid.bottom() + extra.height()));
  layout.bottomShift = extra.height();
  layout.rightShift = extra.width();
  return layout;
}
