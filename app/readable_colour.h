// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The design's colours of captions and labels on whatever palette the desktop gives: kept where
// they read against their background, given up for the palette's own text colour where a dark
// or high-contrast palette would swallow them.
#pragma once

#include <QColor>

// The contrast ratio of two colours as the web's accessibility guidelines reckon it, from 1 (the
// same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `design` where it keeps at least the contrast that large and bold text needs (3:1) against
// `background`, which every colour of the design has on the usual light palette; `paletteText`
// otherwise.
QColor ReadableColour(const QColor& design, const QColor& background, const QColor& paletteText);
