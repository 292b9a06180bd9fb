// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-order view's costs: reading one character's strokes from the stroke file, as a
// request does, and painting the whole character, as the view's end state does. Needs a
// QApplication.
#pragma once

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterStrokeOrder(Registry& registry);
