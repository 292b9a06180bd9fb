// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user feels of an action: the time from the input event sent to the window, offscreen,
// to the end of the paint it causes. Needs a QApplication.
#pragma once

#include <functional>

#include "bench/registry.h"

// Times `input` and what it sets off, to the end of the paints it causes, each time from the state
// `prepare` brings the window to.
void TimeInput(benchmark::State& state, const std::function<void()>& prepare,
               const std::function<void()>& input);

// Run with the data folder as the working directory.
void RegisterInputToPaint(Registry& registry);
