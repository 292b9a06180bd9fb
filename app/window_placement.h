// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the small windows that serve the main window open: beside it, so that they hide none of
// its controls and the user sees both.
#pragma once

class QWidget;

// Moves `window` to the right of `main`, else to its left, at main's top; only on a screen too
// small for both does it overlap.
void PlaceBeside(QWidget* window, const QWidget* main);
