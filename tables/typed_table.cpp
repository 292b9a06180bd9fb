#include "tables/typed_table.h"

void SelectFirstRecord(Grid& grid) {
  if (grid.RowCount() < 3 || grid.ColCount() < 2) return;
  grid.SetCol(1);
  grid.SetRow(2);
  grid.SetFixedRows(2);
}
