// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/dbf_table.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <vector>

#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/platform_error.h"
#include "tables/text_helpers.h"
#include "tables/typed_table.h"

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr size_t kNameSize = 10;
constexpr int kMaxFields = 255;
// Two header rows come on top of the records, and the row count is a 32-bit integer.
constexpr int kMaxRecords = std::numeric_limits<int32_t>::max() - 2;
// Only the low 16 bits of a date-time's Julian day number are read: adding this gives the days
// since 1899-12-30 for every Julian day number whose upper 16 bits are 25 hex (1926 to 2106).
constexpr int kJulianDayOffset = 9813;

struct Field {
  Text name;
  char type;
  uint8_t length;
  uint8_t decimals;
};

PlatformError InvalidTable(const char* reason) {
  return PlatformError(Text("Not a valid dBASE table: ") + reason);
}

Field FieldFrom(const std::array<uint8_t, kDescriptorSize>& descriptor) {
  size_t nameLength = 0;
  while (nameLength < kNameSize && descriptor[nameLength] != 0)
    ++nameLength;
  return {Text(descriptor.begin(), descriptor.begin() + nameLength),
          static_cast<char>(descriptor[11]), descriptor[16], descriptor[17]};
}

Text DescriptorText(const Field& field) {
  switch (field.type) {
    case 'L':
      return "C1";
    case 'M':
      return "M8.0";
    case 'N':
      return "N" + IntToStr(field.length) + "." + IntToStr(field.decimals);
    case 'T':
      return "C14";
    default:
      return Text(1, field.type) + IntToStr(field.length);
  }
}

Text AtLeastTwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2d", value);
  return text;
}

// The date in this platform's short format "yy-M-d" with the century in front, then hours and
// minutes. The century is the year's own, so that the days of 2100 to 2106 do not read 20xx.
Text DateTimeText(std::span<const uint8_t, 8> bytes) {
  using namespace std::chrono;
  const int day = bytes[0] + bytes[1] * 256 + kJulianDayOffset;
  const year_month_day date{sys_days{1899y / December / 30} + days{day}};
  const int seconds = BytesToInt(bytes.subspan<4, 4>()) / 1000;
  const int hours = seconds / 3600;
  const int minutes = (seconds - hours * 3600) / 60;
  return IntToStr(static_cast<int>(date.year())) + "-" +
         IntToStr(static_cast<unsigned>(date.month())) + "-" +
         IntToStr(static_cast<unsigned>(date.day())) + " " + AtLeastTwoDigits(hours) + ":" +
         AtLeastTwoDigits(minutes);
}

// A memo field shows its block number and a date-time field its date and time; every other
// field shows its bytes as they stand. Bytes a short field lacks count as zero.
Text CellText(const Field& field, std::span<const uint8_t> bytes) {
  if (field.type != 'M' && field.type != 'T') return Text(bytes.begin(), bytes.end());
  std::array<uint8_t, 8> value{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), value.size()), value.begin());
  if (field.type == 'M') return IntToStr(BytesToInt(std::span(value).first<4>()));
  return DateTimeText(value);
}

// Reads until `size` bytes or the end of the file; the number read.
size_t ReadUpTo(ReadOnlyFile& file, uint8_t* buffer, size_t size) {
  size_t total = 0;
  while (total < size) {
    size_t count = file.Read(buffer + total, size - total);
    if (count == 0) break;
    total += count;
  }
  return total;
}

}  // namespace

void LoadDbfTable(const Text& fileName, Grid& grid) {
  ReadOnlyFile file(fileName);
  std::array<uint8_t, kHeaderSize> header;
  file.ReadExactly(header.data(), header.size());
  const int32_t recordCount = BytesToInt(std::span(header).subspan<4, 4>());
  const int headerLength = header[8] | header[9] << 8;
  const int fieldCount = headerLength < 65 ? 0 : (headerLength - 33) / 32;
  if (fieldCount > kMaxFields) throw InvalidTable("more than 255 fields");
  if (recordCount < 0 || recordCount > kMaxRecords) throw InvalidTable("record count out of range");

  std::vector<Field> fields;
  size_t recordSize = 1;  // the deletion flag, which is read and ignored
  for (int k = 0; k < fieldCount; ++k) {
    std::array<uint8_t, kDescriptorSize> descriptor;
    file.ReadExactly(descriptor.data(), descriptor.size());
    fields.push_back(FieldFrom(descriptor));
    recordSize += fields.back().length;
  }
  file.Seek(headerLength);

  grid.SetRowCount(recordCount + 2);
  grid.SetColCount(fieldCount + 1);
  for (int k = 0; k < fieldCount; ++k) {
    grid.SetCell(k + 1, 0, DescriptorText(fields[k]));
    grid.SetCell(k + 1, 1, fields[k].name);
  }

  // The record length the header states is not trusted: a record is the flag and the fields.
  std::vector<uint8_t> record(recordSize);
  for (int number = 1; number <= recordCount; ++number) {
    const int row = number + 1;
    grid.SetCell(0, row, IntToStr(number));
    const size_t available = ReadUpTo(file, record.data(), record.size());
    size_t offset = 1;
    for (int k = 0; k < fieldCount; ++k) {
      const size_t length = fields[k].length;
      if (offset + length > available) throw PlatformError::ReadBeyondEndOfFile();
      grid.SetCell(k + 1, row, CellText(fields[k], std::span(record).subspan(offset, length)));
      offset += length;
    }
    if (available < record.size()) throw PlatformError::ReadBeyondEndOfFile();
  }
  SelectFirstRecord(grid);
}
