// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's actions on the dictionary's form over the generated data, each next to the baseline
// of what its scan costs at the least.
#pragma once

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterFormBenchmarks(Registry& registry);
