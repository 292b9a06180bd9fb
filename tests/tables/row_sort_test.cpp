// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/row_sort.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>

#include "grid_support.h"
#include "platform/gbk.h"

namespace {

// A typed table: descriptors "C2", `descriptor`, "C2" in row 0, titles in row 1, and one record per
// key from row 2 on, the key in column 2, a tag in column 3 and the row number in column 0.
Grid Table(const Text& descriptor, const std::vector<Text>& keys) {
  Grid grid = MainGrid();
  grid.SetColCount(4);
  grid.SetRowCount(static_cast<int>(keys.size()) + 2);
  grid.AssignRow(0, {"", "C2", descriptor, "C2"});
  grid.AssignRow(1, {"key", "name", "value", "tag"});
  for (size_t k = 0; k < keys.size(); ++k) {
    const int row = static_cast<int>(k) + 2;
    grid.AssignRow(row, {std::to_string(row - 1), "r" + std::to_string(row - 1), keys[k],
                         "t" + std::to_string(row - 1)});
  }
  grid.SetCol(2);
  return grid;
}

std::vector<Text> Column(const Grid& grid, int col) {
  std::vector<Text> texts;
  for (int row = 2; row < grid.RowCount(); ++row)
    texts.push_back(grid.Cell(col, row));
  return texts;
}

void SortRecords(Grid& grid) {
  SortGridRows(grid, 2, grid.RowCount() - 1, 2);
}

}  // namespace

TEST(SortGridRowsTest, NumbersAndTexts) {
  Grid numeric = Table("N4.1", {"10", "9", "12", "2.5"});
  SortRecords(numeric);
  EXPECT_EQ(Column(numeric, 2), (std::vector<Text>{"2.5", "9", "10", "12"}));

  Grid text = Table("C4", {"10", "9", "12", "2.5"});
  SortRecords(text);
  EXPECT_EQ(Column(text, 2), (std::vector<Text>{"10", "12", "2.5", "9"}));
}

TEST(SortGridRowsTest, WholeRowsTravelAndTheHeaderStays) {
  Grid grid = Table("N4.0", {"3", " 12 ", "1"});  // blanks around a number are allowed
  grid.SetCell(2, 5, "0");                        // below the range
  SortRecords(grid);
  EXPECT_EQ(Shown(grid), (Cells{{"", "C2", "N4.0", "C2"},
                                {"key", "name", "value", "tag"},
                                {"3", "r3", "1", "t3"},
                                {"1", "r1", "3", "t1"},
                                {"2", "r2", " 12 ", "t2"}}));
  EXPECT_EQ(grid.Cell(2, 5), "0");
  EXPECT_EQ(grid.Col(), 2);
}

TEST(SortGridRowsTest, TextOrderIsByUnsignedBytes) {
  const Text character = Gbk("啊");
  Grid grid = Table("C4", {character, "ab", "a", "B", "", "zz"});
  SortRecords(grid);
  EXPECT_EQ(Column(grid, 2), (std::vector<Text>{"", "B", "a", "ab", "zz", character}));
}

TEST(SortGridRowsTest, NumbersBeyondTheDoubleRangeSortBeyondEveryOther) {
  Grid grid = Table("N4.0", {"1e400", "5", "-1e400", "1e308", "-1.7e308", "1e400"});
  SortRecords(grid);
  EXPECT_EQ(Column(grid, 2),
            (std::vector<Text>{"-1e400", "-1.7e308", "5", "1e308", "1e400", "1e400"}));
}

TEST(SortGridRowsTest, CurrentColumnChoosesTheMode) {
  Grid grid = Table("C4", {"10", "9"});
  grid.SetCell(1, 0, "N2.0");
  grid.SetCol(1);  // sorting column 2 as numbers, as column 1's descriptor says
  SortRecords(grid);
  EXPECT_EQ(Column(grid, 2), (std::vector<Text>{"9", "10"}));
}

TEST(SortGridRowsTest, EmptyRangeReadsNoCell) {
  for (auto [first, last] : {std::pair{3, 3}, std::pair{4, 2}}) {
    Grid grid = Table("N4.0", {"x", "", "y"});
    const Cells before = Shown(grid);
    SortGridRows(grid, first, last, 2);
    EXPECT_EQ(Shown(grid), before);
  }
}

TEST(SortGridRowsTest, CellThatIsNoNumberStopsTheSortPartWay) {
  Grid grid = Table("N4.0", {"5", "9", "1", "", "0"});
  EXPECT_EQ(ErrorOf([&] { SortRecords(grid); }), "'' is not a valid floating point value");
  // The first and last records were exchanged before the scan reached the empty cell.
  EXPECT_EQ(Column(grid, 2), (std::vector<Text>{"0", "9", "1", "", "5"}));
  EXPECT_EQ(Column(grid, 0), (std::vector<Text>{"5", "2", "3", "4", "1"}));

  Grid letters = Table("N4.0", {"1", "2", "1 2"});
  EXPECT_EQ(ErrorOf([&] { SortRecords(letters); }), "'1 2' is not a valid floating point value");
}

TEST(SortGridRowsTest, TablesBeyond65535Rows) {
  std::vector<Text> keys;
  std::mt19937 random(7);
  for (int k = 0; k < 70000; ++k)
    keys.push_back(std::to_string(random() % 100000));
  Grid grid = Table("N6.0", keys);
  SortRecords(grid);
  std::vector<Text> sorted = Column(grid, 2);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const Text& a, const Text& b) {
    return std::stoi(a) < std::stoi(b);
  }));
  // Every record kept its tag.
  for (int row = 2; row < grid.RowCount(); ++row) {
    ASSERT_EQ("t" + grid.Cell(0, row), grid.Cell(3, row)) << row;
  }
}

namespace {

// Keys that make the middle row of every range the largest, so that each partition splits off
// only the last row: the input that drives a sort recursing into both parts one level deeper
// for every row.
std::vector<Text> MiddleIsLargestKeys(int count) {
  std::vector<int> item(count);
  std::vector<int> value(count);
  for (int k = 0; k < count; ++k)
    item[k] = k;
  for (int hi = count - 1; hi >= 0; --hi) {
    const int middle = hi / 2;  // the records start at row 2, an even row
    value[item[middle]] = hi;
    std::swap(item[middle], item[hi]);
  }
  std::vector<Text> keys;
  for (int v : value) {
    char key[8];
    std::snprintf(key, sizeof key, "%06d", v);
    keys.push_back(key);
  }
  return keys;
}

// Runs the action on a thread with a small stack; false when it raised an exception.
bool RunOnSmallStack(void (*action)(void*), void* argument) {
  struct Call {
    void (*action)(void*);
    void* argument;
    bool done;
  } call{action, argument, false};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 64 * 1024);
  pthread_t thread;
  auto body = [](void* data) -> void* {
    auto* c = static_cast<Call*>(data);
    try {
      c->action(c->argument);
      c->done = true;
    } catch (...) {
    }
    return nullptr;
  };
  EXPECT_EQ(pthread_create(&thread, &attributes, body, &call), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return call.done;
}

}  // namespace

TEST(SortGridRowsTest, RecursionStaysShallowOnTheWorstInput) {
  Grid grid = Table("C6", MiddleIsLargestKeys(5000));
  ASSERT_TRUE(RunOnSmallStack([](void* g) { SortRecords(*static_cast<Grid*>(g)); }, &grid));
  std::vector<Text> sorted = Column(grid, 2);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
  EXPECT_EQ(sorted.back(), "004999");
}

TEST(SortGridRowsTest, SortColumnBeyondTheColumnsEnds) {
  // The keys of a column the exchange does not move stay where they are; the sort must still end.
  Grid grid = Table("C2", {"b", "a", "c", "a"});
  grid.SetCell(7, 2, "z");
  grid.SetCell(7, 3, "a");
  SortGridRows(grid, 2, 5, 7);
  EXPECT_EQ(grid.Cell(7, 2), "z");
  std::vector<Text> numbers = Column(grid, 0);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<Text>{"1", "2", "3", "4"}));  // rows exchanged, none lost
}
