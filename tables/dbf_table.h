// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dBASE table reader (the variant Visual FoxPro writes), into the typed-table layout.
#pragma once

#include "platform/text.h"
#include "tables/grid.h"

void LoadDbfTable(const Text& fileName, Grid& grid);
