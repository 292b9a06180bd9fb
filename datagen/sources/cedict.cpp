// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/cedict.h"

#include "datagen/datagen_error.h"
#include "datagen/sources/source_text.h"
#include "platform/utf8.h"

namespace {

// Copies the non-empty pieces into owned strings, so the entry holds its syllables and glosses
// rather than views into the file text.
std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::string_view piece : SplitNonEmpty(text, separator))
    pieces.emplace_back(piece);
  return pieces;
}

// Finds the two spaces that end the traditional and simplified forms, then needs "[" right after
// the second, a later "] /" and a final "/"; any mismatch gives nullopt, which ParseCedict turns
// into an error.
std::optional<CedictEntry> ParseEntry(std::string_view line) {
  size_t space1 = line.find(' ');
  size_t space2 = space1 == std::string_view::npos ? space1 : line.find(' ', space1 + 1);
  // When the first space is missing, space2 stays npos and the line is rejected here.
  if (space2 == std::string_view::npos || line.substr(space2 + 1, 1) != "[") return std::nullopt;
  size_t close = line.find("] /", space2);
  if (close == std::string_view::npos || !line.ends_with('/')) return std::nullopt;
  std::optional<std::u32string> traditional = DecodeUtf8(line.substr(0, space1));
  std::optional<std::u32string> simplified =
      DecodeUtf8(line.substr(space1 + 1, space2 - space1 - 1));
  // Both forms must decode and have the same number of code points, so they line up character for
  // character.
  if (!traditional || !simplified || traditional->empty() ||
      traditional->size() != simplified->size()) {
    return std::nullopt;
  }
  CedictEntry entry{*traditional, *simplified, {}, {}};
  // Example: "好 好 [hao3] /good/" gives syllables {"hao3"} and glosses {"good"}; the slice after "]
  // /" keeps the last "/", which splitting then drops.
  entry.syllables = Pieces(line.substr(space2 + 2, close - space2 - 2), ' ');
  entry.glosses = Pieces(line.substr(close + 3), '/');
  if (entry.glosses.empty()) return std::nullopt;
  return entry;
}

}  // namespace

Cedict ParseCedict(std::string_view text, const std::string& fileName) {
  static constexpr std::string_view kDateLine = "#! date=";
  Cedict cedict;
  ForEachLine(text, [&](std::string_view line, size_t lineNumber) {
    // The date line is itself a comment, so it is read before comments are skipped; at most its
    // first ten characters after the prefix are kept.
    if (line.starts_with(kDateLine)) cedict.date = line.substr(kDateLine.size(), 10);
    if (line.empty() || line.starts_with('#')) return;
    std::optional<CedictEntry> entry = ParseEntry(line);
    if (!entry) {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a CC-CEDICT entry (damaged file?)");
    }
    cedict.entries.push_back(std::move(*entry));
  });
  // A file that parses but holds no entry at all is treated as damaged.
  if (cedict.entries.empty()) throw DatagenError(fileName + ": holds no entries");
  return cedict;
}
