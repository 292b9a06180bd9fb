// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/utf8.h"

#include <cstdio>

// text[i] is read unchecked, so i must be below text.size().
std::optional<char32_t> NextUtf8(std::string_view text, size_t& i) {
  unsigned char first = static_cast<unsigned char>(text[i]);
  int extra;
  char32_t cp;
  if (first < 0x80) {
    ++i;
    return first;
  } else if (first >= 0xC2 && first < 0xE0) {
    extra = 1;
    cp = first & 0x1F;
  } else if (first >= 0xE0 && first < 0xF0) {
    extra = 2;
    cp = first & 0x0F;
  } else if (first >= 0xF0 && first < 0xF5) {
    extra = 3;
    cp = first & 0x07;
  } else {
    return std::nullopt;
  }
  // All the extra continuation bytes must lie within the text.
  if (i + extra >= text.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E5 A5 BD gives 0x05, then 0x165, then 0x597D.
    cp = cp << 6 | (next & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are malformed too.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // kMinimum is indexed by the count of extra bytes: E0 80 80 decodes to 0, which is below 0x800,
  // and so fails.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return std::nullopt;
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // The value picks the length: 0x597D is at least 0x800 and below 0x10000, so it takes the three
  // bytes E5 A5 BD.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count bounds the result's length.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> cp = NextUtf8(utf8, i);
    if (!cp) return std::nullopt;
    out += *cp;
  }
  return out;
}

std::string EncodeUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t cp : codePoints)
    AppendUtf8(out, cp);
  return out;
}

std::string DescribeChar(char32_t codePoint) {
  char code[16];
  // %04X pads to at least four hex digits; U+1F600 keeps all five.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
  return std::string(code) + " (" + EncodeUtf8(codePoint) + ")";
}
