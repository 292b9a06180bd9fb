// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/chinese_text.h"

#include <unordered_set>

#include "platform/utf8.h"

bool IsChineseCharacter(char32_t c) {
  // 〇 alone, then the ranges; the last reaches past the Basic Multilingual Plane up to 0x3134F.
  return c == 0x3007 || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

std::optional<std::u32string> DistinctChineseCharacters(std::string_view utf8) {
  std::optional<std::u32string> text = DecodeUtf8(utf8);
  if (!text) return std::nullopt;
  std::u32string characters;
  std::unordered_set<char32_t> seen;
  for (char32_t c : *text) {
    // `seen` keeps each character to its first place; anything not Chinese, digits and Latin
    // letters included, is dropped.
    if (IsChineseCharacter(c) && seen.insert(c).second) characters += c;
  }
  return characters;
}
