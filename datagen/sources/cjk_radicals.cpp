// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/cjk_radicals.h"

#include <charconv>

#include "datagen/datagen_error.h"
#include "datagen/sources/source_text.h"

namespace {

// Strips spaces, tabs and carriage returns at both ends; an all-blank text gives an empty view.
std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

// from_chars reads the leading digits, which must make a number from 1 to 214, and anything after
// them may only be apostrophes. Example: "149'" gives 149, while "149a", "0" and "'149" give 0.
int RadicalNumber(std::string_view radicalKey) {
  int number = 0;
  auto [end, error] =
      std::from_chars(radicalKey.data(), radicalKey.data() + radicalKey.size(), number);
  if (error != std::errc() || number < 1 || number > CjkRadicals::kRadicalCount) return 0;
  for (const char* p = end; p != radicalKey.data() + radicalKey.size(); ++p) {
    if (*p != '\'') return 0;
  }
  return number;
}

CjkRadicals::CjkRadicals(std::string_view text, const std::string& fileName) {
  ForEachLine(text, [&](std::string_view rawLine, size_t lineNumber) {
    std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) return;

    // Only the key before the first ";" and the hex code point after the second are read; the
    // middle field is not checked.
    size_t semi1 = line.find(';');
    size_t semi2 = semi1 == std::string_view::npos ? semi1 : line.find(';', semi1 + 1);
    std::string_view key = Trim(line.substr(0, semi1));
    unsigned ideograph = 0;
    bool ok = semi2 != std::string_view::npos && RadicalNumber(key) != 0;
    if (ok) {
      std::string_view hex = Trim(line.substr(semi2 + 1));
      // The whole third field must be hex for one code point no higher than 0x10FFFF, so trailing
      // text after the digits fails the line.
      auto [endHex, error] = std::from_chars(hex.data(), hex.data() + hex.size(), ideograph, 16);
      ok = error == std::errc() && endHex == hex.data() + hex.size() && ideograph <= 0x10FFFF &&
           !hex.empty();
    }
    if (!ok) {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a radical line (damaged file?)");
    }
    // emplace keeps the first line for a key; a repeated key later in the file is ignored.
    ideographs_.emplace(std::string(key), static_cast<char32_t>(ideograph));
  });
  // Only the bare numbers 1 to 214 are required; keys with apostrophes are optional.
  for (int number = 1; number <= kRadicalCount; ++number) {
    if (!ideographs_.contains(std::to_string(number))) {
      throw DatagenError(fileName + ": radical " + std::to_string(number) +
                         " is missing (damaged file?)");
    }
  }
}

// The key is taken by value so it can be shortened: apostrophes are dropped one at a time until a
// listed key is found. Example: "120''" tries "120''", then "120'", then "120". A key
// RadicalNumber rejects gives nullopt at once, as does a valid one such as "007" that is not
// spelled as listed.
std::optional<char32_t> CjkRadicals::Ideograph(std::string radicalKey) const {
  if (RadicalNumber(radicalKey) == 0) return std::nullopt;
  while (true) {
    auto it = ideographs_.find(radicalKey);
    if (it != ideographs_.end()) return it->second;
    if (!radicalKey.ends_with('\'')) return std::nullopt;
    radicalKey.pop_back();
  }
}
