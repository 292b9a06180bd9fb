// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user feels of an action: the time from the input event sent to the window, offscreen,
// to the end of the paint it causes. Needs a QApplication.
#pragma once

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterInputToPaint(Registry& registry);
