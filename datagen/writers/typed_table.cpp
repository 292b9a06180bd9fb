// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/typed_table.h"

#include <algorithm>

namespace {

// Empty text does not count as digits, so a descriptor such as "N." or "N3." is rejected for its
// missing width or decimals.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes exactly `columns` fields: fields past that are dropped and missing ones are left empty,
// so "a" and "b" on four columns give "a,b,,".
void AppendLine(Text& out, const std::vector<Text>& fields, size_t columns) {
  for (size_t i = 0; i < columns; ++i) {
    if (i > 0) out += ',';
    if (i < fields.size()) out += fields[i];
  }
  out += "\r\n";
}

}  // namespace

Text TypedTableText(const TypedTable& table) {
  // The descriptor count sets the width of every line, the titles included.
  size_t columns = table.descriptors.size();
  Text out;
  AppendLine(out, table.descriptors, columns);
  AppendLine(out, table.titles, columns);
  for (const std::vector<Text>& row : table.rows)
    AppendLine(out, row, columns);
  return out;
}

bool IsConvertibleDescriptor(const Text& descriptor) {
  if (descriptor.size() < 2) return false;
  char letter = descriptor[0];
  if (letter < 'A' || letter > 'Z') return false;
  std::string_view rest = std::string_view(descriptor).substr(1);
  // Example: "C8" and "N3.0" pass, while "N3", "C8.0" and "c8" fail.
  if (letter != 'N' && letter != 'M') return AllDigits(rest);
  size_t dot = rest.find('.');
  return dot != std::string_view::npos && AllDigits(rest.substr(0, dot)) &&
         AllDigits(rest.substr(dot + 1));
}
