// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps in which the window's text is zoomed, in percent of its design size.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

inline constexpr int kDesignZoom = 100;
inline constexpr std::array kZoomSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

// The step `steps` steps above (or, when negative, below) `percent`, held within the range.
inline int ZoomStep(int percent, int steps) {
  auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  const long index = std::clamp<long>(at - kZoomSteps.begin() + steps, 0, kZoomSteps.size() - 1);
  return kZoomSteps[index];
}

// The step nearest to the desktop's text size, `textPixels` high where the design's text is
// `designPixels`, and never below the design size: a desktop set to larger text gets larger
// text, a smaller desktop font keeps the design's.
inline int ZoomForTextSize(double textPixels, double designPixels) {
  const double wanted = kDesignZoom * textPixels / designPixels;
  int nearest = kDesignZoom;
  for (int step : kZoomSteps) {
    if (step > kDesignZoom && std::abs(step - wanted) < std::abs(nearest - wanted)) nearest = step;
  }
  return nearest;
}
