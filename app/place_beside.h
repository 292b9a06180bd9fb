// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a small window of the dictionary (the stroke order, the handwriting pad) first opens:
// beside the main window, so that it hides none of the main window's controls.
#pragma once

class QWidget;

// Moves `window` to the right of `mainWindow`, else to its left; only a screen too small for
// either makes it overlap.
void PlaceBeside(QWidget& window, const QWidget& mainWindow);
