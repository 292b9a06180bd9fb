// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/unihan.h"

#include <charconv>
#include <optional>
#include <utility>

#include "datagen/datagen_error.h"
#include "datagen/sources/source_text.h"

namespace {

using FieldSlot = std::string UnihanEntry::*;

// The Unihan fields that are kept, each mapped to the UnihanEntry member it fills. AddFile skips
// any field name not listed here.
constexpr std::pair<std::string_view, FieldSlot> kFields[] = {
    {"kMandarin", &UnihanEntry::mandarin},
    {"kXHC1983", &UnihanEntry::xhc1983},
    {"kTGHZ2013", &UnihanEntry::tghz2013},
    {"kHanyuPinyin", &UnihanEntry::hanyuPinyin},
    {"kTotalStrokes", &UnihanEntry::totalStrokes},
    {"kRSUnicode", &UnihanEntry::rsUnicode},
    {"kTraditionalVariant", &UnihanEntry::traditionalVariant},
    {"kSimplifiedVariant", &UnihanEntry::simplifiedVariant},
    {"kDefinition", &UnihanEntry::definition},
    {"kTGH", &UnihanEntry::tgh},
};

// A linear search over the ten names; nullptr means the field is skipped.
FieldSlot SlotFor(std::string_view name) {
  for (const auto& [fieldName, slot] : kFields) {
    if (fieldName == name) return slot;
  }
  return nullptr;
}

// "U+597D" to 0x597D; empty for anything else.
std::optional<char32_t> ParseCodePoint(std::string_view text) {
  // A length from 6 to 8 allows 4 to 6 hex digits after "U+". The digits must fill the rest of the
  // text and the value must be at most 0x10FFFF. "U+597D" gives 0x597D, and "U+12" is too short
  // and gives nothing.
  if (text.size() < 6 || text.size() > 8 || !text.starts_with("U+")) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size() || value > 0x10FFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

}  // namespace

// Only the first two tabs split a line into code point, field name and value, so the value may
// itself hold tabs. A later line for the same code point and field overwrites the value, and
// several files can be added into the same map.
void Unihan::AddFile(std::string_view text, const std::string& fileName) {
  ForEachLine(text, [&](std::string_view line, size_t lineNumber) {
    if (line.empty() || line.starts_with('#')) return;

    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    std::optional<char32_t> codePoint =
        tab1 == std::string_view::npos ? std::nullopt : ParseCodePoint(line.substr(0, tab1));
    if (tab2 == std::string_view::npos || !codePoint) {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a Unihan line (damaged file?)");
    }
    FieldSlot slot = SlotFor(line.substr(tab1 + 1, tab2 - tab1 - 1));
    // operator[] creates an entry only for a kept field, so a code point with nothing but skipped
    // fields is never found.
    if (slot != nullptr) entries_[*codePoint].*slot = std::string(line.substr(tab2 + 1));
  });
}

// Returns nullptr for a code point that no kept field named.
const UnihanEntry* Unihan::Find(char32_t codePoint) const {
  auto it = entries_.find(codePoint);
  return it == entries_.end() ? nullptr : &it->second;
}

// Only the part of each space-separated token before '<' is parsed, and tokens that are no code
// point are dropped. "U+767C<kLau U+9AEE" gives U+767C followed by U+9AEE.
std::u32string ParseCodePointList(std::string_view value) {
  std::u32string out;
  for (std::string_view token : SplitNonEmpty(value, ' ')) {
    if (std::optional<char32_t> cp = ParseCodePoint(token.substr(0, token.find('<')))) out += *cp;
  }
  return out;
}
