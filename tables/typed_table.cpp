// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/typed_table.h"

void SelectFirstRecord(Grid& grid) {
  if (grid.RowCount() < 3 || grid.ColCount() < 2) return;
  grid.SetCol(1);
  grid.SetRow(2);
  grid.SetFixedRows(2);
}
