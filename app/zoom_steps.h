// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps in which the window's text is zoomed, in percent of its design size.
#pragma once

#include <algorithm>
#include <array>

inline constexpr int kDesignZoom = 100;
inline constexpr std::array kZoomSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The step `steps` steps above (or, when negative, below) `percent`, held within the range.
inline int ZoomStep(int percent, int steps) {
  auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  const long index = std::clamp<long>(at - kZoomSteps.begin() + steps, 0, kZoomSteps.size() - 1);
  return kZoomSteps[index];
}
