// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/table_loader.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "tables/dbf_table.h"
#include "tables/text_helpers.h"
#include "tables/typed_table.h"

namespace {

// How the records of a typed text are cut into fields. The header lines are always split at
// `separator`; fixed-width records are sliced by the descriptors' widths instead.
struct TypedFormat {
  char separator;
  bool fixedWidth;
};

constexpr TypedFormat kTabFormat{'\t', false};
constexpr TypedFormat kCommaFormat{',', false};
constexpr TypedFormat kFixedWidthFormat{' ', true};
constexpr TypedFormat kBackquoteFormat{'`', false};

Text UpperAscii(Text text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A descriptor's width: blanks and control bytes before the type letter are skipped; after a
// letter of `lettersWithDecimals` the width runs to the first "."; after any other letter it is
// the whole rest. Only the low 8 bits count.
uint8_t FieldWidth(const Text& descriptor, std::string_view lettersWithDecimals) {
  size_t letter = 0;
  while (letter < descriptor.size() && static_cast<unsigned char>(descriptor[letter]) <= ' ') {
    ++letter;
  }
  Text widthText;
  if (letter < descriptor.size()) {
    const bool hasDecimals = lettersWithDecimals.find(descriptor[letter]) != std::string_view::npos;
    const size_t dot = descriptor.find('.', letter);
    const size_t end = hasDecimals ? (dot == Text::npos ? letter + 1 : dot) : descriptor.size();
    widthText = descriptor.substr(letter + 1, end - letter - 1);
  }
  return static_cast<uint8_t>(StrToInt(widthText));
}

// The widths of data columns 1 .. dataColumns, from the descriptor row.
std::vector<uint8_t> FieldWidths(const Grid& grid, int dataColumns,
                                 std::string_view lettersWithDecimals) {
  std::vector<uint8_t> widths;
  for (int c = 1; c <= dataColumns; ++c) {
    widths.push_back(FieldWidth(grid.Cell(c, 0), lettersWithDecimals));
  }
  return widths;
}

// Field k takes widths[k] bytes (fewer, or none, where the line ends) and one byte of any value
// separates it from the next.
void SliceFixedWidth(std::string_view line, const std::vector<uint8_t>& widths,
                     std::span<Text> fields) {
  size_t position = 0;
  for (size_t k = 0; k < widths.size() && k < fields.size(); ++k) {
    fields[k] = position < line.size() ? line.substr(position, widths[k]) : std::string_view();
    position += widths[k] + 1;
  }
}

// Fills the fields from a record line. Entries the line does not reach keep what they held.
void CutRecord(std::string_view line, const TypedFormat& format, const std::vector<uint8_t>& widths,
               std::span<Text> fields) {
  if (format.fixedWidth) {
    SliceFixedWidth(line, widths, fields);
  } else {
    int count = 0;
    SplitFields(line, format.separator, fields, count);
  }
}

// Writes fields 0 .. count - 1 into cells (1, row) .. (count, row).
void WriteFields(Grid& grid, int row, std::span<const Text> fields, int count) {
  for (int k = 0; k < count; ++k)
    grid.SetCell(k + 1, row, fields[k]);
}

void AppendRecordRow(Grid& grid, std::span<const Text> fields, int count) {
  grid.SetRowCount(grid.RowCount() + 1);
  WriteFields(grid, grid.RowCount() - 1, fields, count);
}

void NumberRecords(Grid& grid) {
  for (int row = 2; row < grid.RowCount(); ++row)
    grid.SetCell(0, row, IntToStr(row - 1));
}

void LoadTypedText(const Text& fileName, const TypedFormat& format, Grid& grid) {
  TextFile file(fileName);
  Text line;
  file.ReadLine(line);
  const int dataColumns = CountSeparators(line, Text(1, format.separator)) + 1;
  grid.SetColCount(dataColumns + 1);
  grid.SetRowCount(2);
  // One entry more than the data columns: a record may carry one field more, which is not shown.
  // The buffer is never cleared, so a short record shows the later fields of the line before it.
  std::vector<Text> fields(dataColumns + 1);
  int count = 0;
  SplitFields(line, format.separator, fields, count);
  WriteFields(grid, 0, fields, dataColumns);
  file.ReadLine(line);
  SplitFields(line, format.separator, fields, count);
  WriteFields(grid, 1, fields, dataColumns);

  const std::vector<uint8_t> widths = FieldWidths(grid, dataColumns, "NM");
  do {
    file.ReadLine(line);
    CutRecord(line, format, widths, fields);
    AppendRecordRow(grid, fields, dataColumns);
  } while (!file.Eof());
  NumberRecords(grid);
  SelectFirstRecord(grid);
}

}  // namespace

void LoadTableFile(const Text& fileName, Grid& grid) {
  const Text extension = UpperAscii(ExtractFileExt(fileName));
  if (extension == ".DBF") return LoadDbfTable(fileName, grid);
  switch (extension.size() > 1 ? extension[1] : '\0') {
    case '9':
      return LoadTypedText(fileName, kTabFormat, grid);
    case 'D':
      return LoadTypedText(fileName, kCommaFormat, grid);
    case 'S':
      return LoadTypedText(fileName, kFixedWidthFormat, grid);
    case 'T':
      return LoadTypedText(fileName, kBackquoteFormat, grid);
    default:
      return LoadCommaTextTable(fileName, grid);
  }
}

void LinesToGrid(char kind, const StringList& lines, Grid& grid) {
  if (kind != 'D' && kind != 'S') return;
  const TypedFormat& format = kind == 'D' ? kCommaFormat : kFixedWidthFormat;
  grid.SetRowCount(2);
  std::array<Text, 31> fields;
  for (int row = 0; row < 2; ++row) {
    int count = 0;
    SplitFields(lines[row], format.separator, fields, count);
    grid.SetColCount(count + 1);
    WriteFields(grid, row, fields, count);
  }
  // Only N has decimals here: an M8.0 descriptor reads "8.0" as its width, and fails.
  const int dataColumns = grid.ColCount() - 1;
  const std::vector<uint8_t> widths = FieldWidths(grid, dataColumns, "N");
  for (int i = 2; i < lines.Count(); ++i) {
    CutRecord(lines[i], format, widths, fields);
    AppendRecordRow(grid, fields, dataColumns);
  }
  NumberRecords(grid);
  SelectFirstRecord(grid);
}

void LoadCommaTextTable(const Text& fileName, Grid& grid) {
  TextFile file(fileName);
  Text line;
  int row = 0;
  do {
    file.ReadLine(line);
    // Every comma of the first line counts, a quoted one too.
    if (row == 0) grid.SetColCount(CountSeparators(line, ",") + 1);
    grid.SetRowCommaText(row++, line);
  } while (!file.Eof());
  grid.SetRowCount(row);
  grid.SetFixedCols(0);
}
