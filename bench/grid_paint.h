// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The other half of a view's cost on screen: painting the main grid's visible cells, as the
// window does once a handler has changed the grid. Needs a QApplication.
#pragma once

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterGridPaint(Registry& registry);
