// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/text_helpers.h"

#include <algorithm>
#include <cmath>

#include "platform/conversions.h"

namespace {

// The split has always stopped here, whatever room the caller has.
constexpr size_t kMaxPieces = 32767;

// Stateless text routines for the table code. SplitInto cuts a line into the caller's span,
// stopping at the span's size or kMaxPieces, and both SplitFields overloads forward to it; the
// last piece keeps the unsplit rest only when the separators run out first, otherwise the rest is
// dropped. An empty line gives one empty piece, and an empty span gives count 0. The other
// routines count substrings, find at 1-based positions, turn hex digits, little-endian bytes and a
// character's bytes into numbers or hex, and raise to a power keeping the sign.
template <class Piece>
void SplitInto(std::string_view line, char separator, std::span<Piece> pieces, int& count) {
  const size_t capacity = std::min(pieces.size(), kMaxPieces);
  size_t stored = 0;
  size_t start = 0;
  while (stored < capacity) {
    size_t end = line.find(separator, start);
    if (end == std::string_view::npos) {
      pieces[stored++] = line.substr(start);
      break;
    }
    pieces[stored++] = line.substr(start, end - start);
    start = end + 1;
  }
  count = static_cast<int>(stored);
}

}  // namespace

void SplitFields(std::string_view line, char separator, std::span<Text> pieces, int& count) {
  SplitInto(line, separator, pieces, count);
}

void SplitFields(std::string_view line, char separator, std::span<std::string_view> pieces,
                 int& count) {
  SplitInto(line, separator, pieces, count);
}

int CountSeparators(const Text& line, const Text& separator) {
  if (separator.empty()) return 0;
  int count = 0;
  // Restarting one byte on from each hit makes overlaps count: "aa" in "aaa" gives 2.
  for (size_t at = line.find(separator); at != Text::npos; at = line.find(separator, at + 1)) {
    ++count;
  }
  return count;
}

int PosFrom(int start, const Text& text, const Text& sought) {
  if (sought.empty()) return 0;
  // A start below 1 counts as 1: PosFrom(0, "abcb", "b") searches from index 0 and returns 2.
  const size_t from = static_cast<size_t>(std::max(start, 1)) - 1;
  if (from >= text.size()) return 0;
  size_t at = text.find(sought, from);
  return at == Text::npos ? 0 : static_cast<int>(at) + 1;
}

int32_t HexToInt(const Text& hex) {
  // Summing digit × 16^place modulo 2^32 is Horner's rule in unsigned arithmetic.
  uint32_t sum = 0;
  for (char c : hex) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') byte -= 'a' - 'A';
    // 'A' minus 55 is 10, so "1F" gives 1 × 16 + 15 = 31.
    uint32_t digit = byte <= ':' ? byte - 48u : byte - 55u;
    sum = sum * 16 + digit;
  }
  return static_cast<int32_t>(sum);
}

int32_t BytesToInt(std::span<const uint8_t, 4> bytes) {
  // Without the unsigned cast, bytes[3] << 24 would be done in int and could overflow.
  uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  return static_cast<int32_t>(value);
}

Text CharToHex(const Text& character) {
  unsigned first = character.empty() ? 0 : static_cast<unsigned char>(character[0]);
  unsigned second = character.size() < 2 ? 0 : static_cast<unsigned char>(character[1]);
  // "AB" gives 0x41 and 0x42, so "4142"; a one-byte "A" gives "4100".
  return IntToHex(first << 8 | second, 4);
}

double PowerOf(double base, double exponent) {
  if (base == 0) return 0;
  const double magnitude = std::pow(std::fabs(base), exponent);
  // The sign follows the rounded exponent's parity: PowerOf(-2, 3) is -8, while PowerOf(-8, 1.0 /
  // 3) is 2. A zero base gives 0 for every exponent.
  const bool oddExponent = std::fabs(std::fmod(std::nearbyint(exponent), 2.0)) == 1.0;
  return base < 0 && oddExponent ? -magnitude : magnitude;
}
