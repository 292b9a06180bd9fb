// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// Large and bold text needs 3:1.
constexpr double kLeastContrast = 3.0;

double Linear(double channel) {
  // Turns an sRGB channel in 0..1 into linear light; dark values follow a straight line.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double luminanceA = RelativeLuminance(a);
  const double luminanceB = RelativeLuminance(b);
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

QColor ReadableColour(const QColor& design, const QColor& background, const QColor& paletteText) {
  // Pure blue has luminance 0.0722: on white, 1.05 / 0.1222 ≈ 8.6, so it is kept; on black, 0.1222
  // / 0.05 ≈ 2.4, so the palette's text is used.
  return ContrastRatio(design, background) >= kLeastContrast ? design : paletteText;
}
