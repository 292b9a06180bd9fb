// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SortGridRows over arbitrary cells. Five leading bytes choose the column count, the current
// column, the sort column, the first row counted from the top and the last row counted from the
// bottom; the rest is rows separated by LF and cells by "|", row 0 holding the descriptors. The
// sort column and the range may reach one past either end of the table.
#include "fuzz_support.h"
#include "tables/row_sort.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5 || TooLarge(size)) return 0;
  Grid grid = MainGrid();
  grid.SetColCount(data[0] % 8 + 1);
  int row = 0;
  int col = 0;
  Text cell;
  for (char c : AsText(data + 5, size - 5)) {
    if (c == '\n' || c == '|') {
      grid.SetCell(col, row, cell);
      cell.clear();
      col = c == '|' ? col + 1 : 0;
      row += c == '\n';
    } else {
      cell += c;
    }
  }
  grid.SetCell(col, row, cell);
  grid.SetRowCount(row + 1);
  grid.SetCol(data[1] % grid.ColCount());
  const int sortColumn = data[2] % (grid.ColCount() + 2) - 1;
  const int first = data[3] % (row + 3) - 1;
  const int last = row + 1 - data[4] % (row + 3);
  RunExpectingOnlyPlatformErrors([&] { SortGridRows(grid, first, last, sortColumn); });
  return 0;
}
