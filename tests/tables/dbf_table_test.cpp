// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/dbf_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "grid_support.h"
#include "platform/gbk.h"
#include "support/temp_dir.h"
#include "tables/table_loader.h"

using namespace std::string_literals;

namespace {

// A fixture written by a third-party dBASE writer (see make_dbf_fixtures.py beside it).
std::string Fixture(const char* name) {
  std::ifstream in(std::filesystem::path(VESKORA_TABLE_FIXTURES) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string LittleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int k = 0; k < bytes; ++k)
    out += static_cast<char>(value >> (8 * k));
  return out;
}

// A 32-byte header with the record count and header length; the other bytes zero.
std::string Header(uint32_t records, uint16_t headerLength) {
  return "\x30"s + std::string(3, '\0') + LittleEndian(records, 4) + LittleEndian(headerLength, 2) +
         std::string(22, '\0');
}

// A 32-byte field descriptor.
std::string Descriptor(const std::string& name, char type, uint8_t length, uint8_t decimals = 0) {
  std::string block = name.substr(0, 11);
  block.resize(11, '\0');
  block += type;
  block += std::string(4, '\0');
  block += static_cast<char>(length);
  block += static_cast<char>(decimals);
  block.resize(32, '\0');
  return block;
}

// A table of one two-byte character field, as a header promising `records` records and then
// `body`.
std::string OneFieldTable(uint32_t records, const std::string& body) {
  return Header(records, 32 + 32 + 1) + Descriptor("CODE", 'C', 2) + "\r" + body;
}

Grid LoadBytes(const std::string& bytes) {
  TempWorkingDir dir;
  dir.Write("t.dbf", bytes);
  Grid grid = MainGrid();
  grid.SetCell(0, 1, "key");
  LoadDbfTable("t.dbf", grid);
  return grid;
}

// The message a load of the bytes fails with and the grid as the failure left it.
std::pair<std::string, Grid> FailingLoad(const std::string& bytes) {
  TempWorkingDir dir;
  dir.Write("t.dbf", bytes);
  Grid grid = MainGrid();
  std::string message = ErrorOf([&] { LoadDbfTable("t.dbf", grid); });
  return {message, std::move(grid)};
}

}  // namespace

TEST(LoadDbfTableTest, VisualFoxProTable) {
  Grid grid = LoadBytes(Fixture("vfp_sample.dbf"));
  // Seven fields, and eight more columns made of the 263-byte area after the descriptors.
  ASSERT_EQ(grid.ColCount(), 16);
  ASSERT_EQ(grid.RowCount(), 5);
  auto firstColumns = [&](int row) {
    std::vector<Text> texts = grid.RowTexts(row);
    return std::vector<Text>(texts.begin(), texts.begin() + 8);
  };
  EXPECT_EQ(firstColumns(0),
            (std::vector<Text>{"", "C20", "N8.2", "C1", "D8", "M8.0", "C14", "C3"}));
  EXPECT_EQ(firstColumns(1), (std::vector<Text>{"key", "NAME", "AMOUNT", "FLAG", "BORN", "NOTES",
                                                "STAMP", "TENLETTERS"}));
  EXPECT_EQ(firstColumns(2), (std::vector<Text>{"1", "Alpha" + std::string(15, ' '), "   12.50",
                                                "T", "19991231", "4", "2000-1-1 08:30", "abc"}));
  // The deleted record shows like the others; its empty memo is block 0.
  EXPECT_EQ(firstColumns(3), (std::vector<Text>{"2", "Beta" + std::string(16, ' '), "   -3.25", "F",
                                                "20240229", "0", "1999-12-31 08:30", "x  "}));
  // An empty date-time holds Julian day 0, whose low 16 bits make it 1926-11-12.
  EXPECT_EQ(firstColumns(4),
            (std::vector<Text>{"3", Gbk("汉字") + std::string(16, ' '), "    0.00", "?",
                               std::string(8, ' '), "5", "1926-11-12 00:00", "   "}));
  // The area after the descriptors starts with the terminator byte and is otherwise zero.
  EXPECT_EQ(grid.Cell(8, 0), Text(1, '\0') + "0");
  EXPECT_EQ(grid.Cell(8, 1), "\r");
  EXPECT_EQ(grid.Cell(15, 1), "");
  EXPECT_EQ(grid.Cell(15, 4), "");
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.FixedRows(), 2);
}

TEST(LoadDbfTableTest, DbaseThreeTableThroughLoadTableFile) {
  TempWorkingDir dir;
  dir.Write("small.dbf", Fixture("db3_small.dbf"));
  chmod("small.dbf", 0444);  // installed data files are read-only
  Grid grid = MainGrid();
  LoadTableFile("small.dbf", grid);
  EXPECT_EQ(Shown(grid), (Cells{{"", "C4", "N5.0", "D8"},
                                {"", "CODE", "COUNT", "DAY"},
                                {"1", "A1  ", "    7", "20010203"},
                                {"2", "B22 ", "12345", "19870605"}}));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.FixedRows(), 2);
}

TEST(LoadDbfTableTest, FieldValuesByType) {
  // A memo or date-time field shorter than its value reads the missing bytes as zero; a name
  // ends at its first zero byte or after ten bytes, and a type without a rule of its own shows
  // its bytes.
  const std::string table = Header(1, 32 + 4 * 32 + 1) + Descriptor("A\0B"s, 'M', 2) +
                            Descriptor("T", 'T', 2) + Descriptor("F", 'F', 3, 1) +
                            Descriptor("TEN45678901", 'C', 1) + "\r" + " \x01\x02\x59\x68" + "1.5" +
                            "z";
  EXPECT_EQ(Shown(LoadBytes(table)), (Cells{{"", "M8.0", "C14", "F3", "C1"},
                                            {"key", "A", "T", "F", "TEN4567890"},
                                            {"1", "513", "2000-1-1 00:00", "1.5", "z"}}));
}

TEST(LoadDbfTableTest, DateTimesAcrossTheCenturies) {
  struct Case {
    uint32_t julianDay;
    int32_t milliseconds;
    Text shown;
  };
  const Case cases[] = {
      {2451545, 8 * 3600000 + 30 * 60000, "2000-1-1 08:30"},
      {2451544, 23 * 3600000 + 59 * 60000 + 59999, "1999-12-31 23:59"},
      {2424832, 0, "1926-11-12 00:00"},  // the lowest day: low 16 bits zero
      {2490367, 0, "2106-4-17 00:00"},   // the highest day keeps its own century
      {2451545, -1000 * 3660, "2000-1-1 -01:-01"},
  };
  for (const Case& c : cases) {
    const std::string table = Header(1, 32 + 32 + 1) + Descriptor("STAMP", 'T', 8) + "\r" + " " +
                              LittleEndian(c.julianDay, 4) + LittleEndian(c.milliseconds, 4);
    EXPECT_EQ(LoadBytes(table).Cell(1, 2), c.shown) << c.julianDay;
  }
}

TEST(LoadDbfTableTest, TablesWithoutRecordsOrFieldsEndWithoutSelection) {
  Grid noRecord = LoadBytes(OneFieldTable(0, ""));
  EXPECT_EQ(noRecord.RowCount(), 2);
  EXPECT_EQ(noRecord.Cell(1, 1), "CODE");

  // A header of 33 bytes has no field: the records are the deletion flags alone.
  Grid noField = LoadBytes(Header(2, 33) + "\r" + " *");
  EXPECT_EQ(Shown(noField), (Cells{{""}, {"key"}, {"1"}, {"2"}}));
}

TEST(LoadDbfTableTest, HeadersOutsideTheReadersRangeAreRefused) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {Header(1, 8225) + std::string(8225, ' '), "Not a valid dBASE table: more than 255 fields"},
      {OneFieldTable(0xFFFFFFFF, " ab"), "Not a valid dBASE table: record count out of range"},
      {OneFieldTable(0x7FFFFFFE, " ab"), "Not a valid dBASE table: record count out of range"},
      {Header(1, 65).substr(0, 20), "Read beyond end of file"},
      {Header(1, 97) + Descriptor("A", 'C', 1), "Read beyond end of file"},
  };
  for (const Case& c : cases) {
    auto [message, grid] = FailingLoad(c.bytes);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(Shown(grid), Shown(MainGrid())) << c.message;  // nothing was written
  }
  // 255 fields are still read.
  std::string widest = Header(0, 32 + 255 * 32 + 1);
  for (int k = 0; k < 255; ++k)
    widest += Descriptor("F", 'C', 1);
  EXPECT_EQ(LoadBytes(widest + "\r").ColCount(), 256);
}

TEST(LoadDbfTableTest, MissingRecordsFailAtTheFirstMissingByte) {
  // The header promises the highest record count a grid can show; one record and a half follow.
  auto [message, grid] = FailingLoad(OneFieldTable(0x7FFFFFFD, " ab*c"));
  EXPECT_EQ(message, "Read beyond end of file");
  EXPECT_EQ(grid.RowCount(), 0x7FFFFFFF);
  EXPECT_EQ(grid.Cell(1, 2), "ab");
  EXPECT_EQ(grid.Cell(0, 3), "2");
  EXPECT_EQ(grid.Cell(1, 3), "");
  EXPECT_EQ(grid.Cell(0, 4), "");
}

TEST(LoadDbfTableTest, OpenErrors) {
  TempWorkingDir dir;
  std::filesystem::create_directory("folder.dbf");
  Grid grid = MainGrid();
  EXPECT_EQ(ErrorOf([&] { LoadDbfTable("missing.dbf", grid); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { LoadDbfTable("folder.dbf", grid); }), "File access denied");
}
