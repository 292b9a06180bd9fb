// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Grids and probes shared by the tests of the table utilities.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/grid.h"

using Cells = std::vector<std::vector<Text>>;

// StringGrid1 as designed: 5 x 5, one fixed column, two fixed rows.
Grid MainGrid();

// Every cell inside the counts, row by row.
Cells Shown(const Grid& grid);

// The message of the PlatformError the action raises, or "none".
std::string ErrorOf(const std::function<void()>& action);
