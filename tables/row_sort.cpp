// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/row_sort.h"

#include <utility>

#include "platform/conversions.h"

namespace {

// A quicksort with two inward scans around the middle row's key. Row indices are 64-bit so that
// the scans may step one past either end of any range of 32-bit rows.
class RowSorter {
 public:
  RowSorter(Grid& grid, int sortColumn) : grid_(grid), sortColumn_(sortColumn) {}

  void Sort(long long first, long long last) {
    while (first < last) {
      auto [i, j] = Partition(first, last);
      // Recursing into the smaller part and looping over the larger keeps the depth logarithmic.
      if (j - first < last - i) {
        Sort(first, j);
        first = i;
      } else {
        Sort(i, last);
        last = j;
      }
    }
  }

 private:
  struct Pivot {
    bool numeric;
    double number;
    Text text;
  };

  // Afterwards rows first..j hold keys up to the pivot and rows i..last keys from the pivot on.
  std::pair<long long, long long> Partition(long long first, long long last) {
    const Pivot pivot = PivotOf(Key((first + last) / 2));
    long long i = first;
    long long j = last;
    while (i <= j) {
      // The bounds matter only when the keys do not travel with their rows (a sort column
      // beyond the column count): the scans then stop at the ends of the range.
      while (Compare(Key(i), pivot) < 0 && i < last)
        ++i;
      while (Compare(Key(j), pivot) > 0 && j > first)
        --j;
      if (i <= j) {
        Exchange(i, j);
        ++i;
        --j;
      }
    }
    return {i, j};
  }

  const Text& Key(long long row) const { return grid_.Cell(sortColumn_, static_cast<int>(row)); }

  // The descriptor of the current column, not of the sort column, chooses the comparison.
  Pivot PivotOf(const Text& key) const {
    const bool numeric = grid_.Cell(grid_.Col(), 0).starts_with('N');
    return {numeric, numeric ? StrToFloat(key) : 0.0, numeric ? Text() : key};
  }

  // Numeric keys are converted at every comparison, so a cell that is no number fails the sort
  // wherever the scans first reach it.
  static int Compare(const Text& key, const Pivot& pivot) {
    if (!pivot.numeric) return key.compare(pivot.text);
    const double number = StrToFloat(key);
    return number < pivot.number ? -1 : number > pivot.number ? 1 : 0;
  }

  // Every column moves, the row numbers in column 0 too.
  void Exchange(long long i, long long j) {
    grid_.ExchangeRows(static_cast<int>(i), static_cast<int>(j));
  }

  Grid& grid_;
  const int sortColumn_;
};

}  // namespace

void SortGridRows(Grid& grid, int firstRow, int lastRow, int sortColumn) {
  RowSorter(grid, sortColumn).Sort(firstRow, lastRow);
}
