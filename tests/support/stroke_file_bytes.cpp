// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/stroke_file_bytes.h"

// The low byte comes first, and only the low 16 bits are kept: 0x1234 gives the bytes 0x34 then
// 0x12.
std::string U16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// The low half comes first, so 0x00010002 gives the bytes 02 00 01 00.
std::string U32(uint32_t value) {
  return U16(static_cast<int>(value & 0xFFFF)) + U16(static_cast<int>(value >> 16));
}

// Each coordinate is multiplied by four, so Point(10, 10) stores 40 and 40.
std::string Point(int x, int y) { return U16(x * 4) + U16(y * 4); }

// After the flags come 2 and 5, matching the two median points and the five path commands M, L, Q,
// L, Z that follow.
std::string TriangleStroke(char flags) {
  return std::string{flags, 2} + U16(5) + Point(0, 0) + Point(10, 10) + "M" + Point(0, 0) + "L" +
         Point(10, 0) + "Q" + Point(5, 5) + Point(10, 10) + "L" + Point(0, 10) + "Z";
}

// The leading byte is the record's stroke count of one.
std::string OneStrokeRecord() { return "\x01" + TriangleStroke(); }

std::string StrokeFileOf(const std::vector<std::pair<uint16_t, std::string>>& characters) {
  std::string index;
  std::string records;
  // "VSB1" plus the count makes 8 bytes, and each index entry takes 10 (a 2-byte code, then a
  // 4-byte offset and a 4-byte length). So with two characters the records start at 28.
  const size_t start = 8 + 10 * characters.size();
  for (const auto& [code, record] : characters) {
    // Codes are written high byte first, unlike the little-endian numbers.
    index += std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} +
             U32(static_cast<uint32_t>(start + records.size())) +
             U32(static_cast<uint32_t>(record.size()));
    records += record;
  }
  return "VSB1" + U32(static_cast<uint32_t>(characters.size())) + index + records;
}
