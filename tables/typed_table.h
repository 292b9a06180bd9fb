// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Steps that every loader of a typed table (descriptors in row 0, titles in row 1, records from
// row 2) ends with.
#pragma once

#include "tables/grid.h"

// Makes cell (1, 2) current and fixes the two header rows. A table without a record row or
// without a field column has no such cell, and is left as loaded.
void SelectFirstRecord(Grid& grid);
