// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's program as a whole: started offscreen until the first paint of its window with
// all data loaded, timed from outside, with its peak memory; and in turn with it, the floor it is
// measured against, a bare Qt window with the same fonts and kinds of widgets.
#pragma once

#include "bench/registry.h"

// `firstPaintProgram` is the window program that ends right after its first paint, and
// `floorProgram` the bare window that does the same; they run in the working directory and the
// environment of the benchmarks: the data folder, and offscreen.
void RegisterWholeProcess(Registry& registry, const char* firstPaintProgram,
                          const char* floorProgram);
