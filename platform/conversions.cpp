// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/conversions.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/platform_error.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipBlanks(const Text& text, size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

size_t SkipDigits(const Text& text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// A number of at most 15 digits and no exponent, as the numeric columns of the tables hold: its
// digits make an integer that a double holds exactly, and one division by an exact power of ten
// rounds correctly, as strtod does. So the value is strtod's, without strtod's cost, which a sort
// pays at every comparison. Empty for any other number; `number` has passed the pattern check.
std::optional<double> ShortDecimal(std::string_view number) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = number.front() == '-';
  if (negative || number.front() == '+') number.remove_prefix(1);
  int64_t digits = 0;
  int count = 0;
  int decimals = -1;  // digits after the point, counted from the point on
  for (char c : number) {
    if (c == '.') {
      decimals = 0;
      continue;
    }
    if (!IsDigit(c) || ++count > 15) return std::nullopt;
    digits = digits * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  const double value = static_cast<double>(digits) / kPowersOfTen[std::max(decimals, 0)];
  return negative ? -value : value;
}

}  // namespace

int32_t StrToInt(const Text& text) {
  size_t i = SkipBlanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t digitsStart = i;
  i = SkipDigits(text, i);
  if (i == digitsStart || i != text.size()) throw PlatformError::InvalidInteger(text);
  long long value = 0;
  for (size_t k = digitsStart; k < i; ++k) {
    value = value * 10 + (text[k] - '0');
    if (value > 2147483648LL) throw PlatformError::InvalidInteger(text);
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) throw PlatformError::InvalidInteger(text);
  return static_cast<int32_t>(value);
}

double StrToFloat(const Text& text) {
  size_t i = SkipBlanks(text, 0);
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa = i;
  i = SkipDigits(text, i);
  bool hasDigitOrPoint = i > mantissa;
  if (i < text.size() && text[i] == '.') {
    hasDigitOrPoint = true;
    i = SkipDigits(text, i + 1);
  }
  if (!hasDigitOrPoint) throw PlatformError::InvalidFloat(text);
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t exponent = ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent = ++i;
    i = SkipDigits(text, i);
    if (i == exponent) throw PlatformError::InvalidFloat(text);
  }
  size_t end = i;
  if (SkipBlanks(text, i) != text.size()) throw PlatformError::InvalidFloat(text);

  // A lone "." reads as zero, which strtod would refuse. The number is read in the C locale: the
  // decimal separator is "." whatever locale the window toolkit has set for the process.
  if (text.find_first_of("0123456789", mantissa) >= end) return text[start] == '-' ? -0.0 : 0.0;
  const std::string_view number = std::string_view(text).substr(start, end - start);
  if (std::optional<double> value = ShortDecimal(number)) return *value;
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  // A number beyond the range of a double is an infinity, which sorts beyond every finite one.
  return strtod_l(Text(number).c_str(), nullptr, cLocale);
}

Text IntToStr(long long value, int digits) {
  char buffer[24];
  unsigned long long magnitude = value < 0 ? 0 - static_cast<unsigned long long>(value) : value;
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  Text text(buffer, result.ptr);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

Text IntToHex(unsigned long long value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  Text out;
  do {
    out.insert(out.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (static_cast<int>(out.size()) < digits) out.insert(0, digits - out.size(), '0');
  return out;
}
