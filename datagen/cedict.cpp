/*
 * Parses CC-CEDICT text into a list of entries. ParseCedict walks the text line by line, keeps the
 * date from a "#! date=" line, skips blank lines and comment lines, and hands every other line to
 * ParseEntry. ParseEntry splits a line into its traditional and simplified forms, its bracketed
 * syllables and its slash-separated glosses. Any line that does not parse stops the whole parse
 * with a DatagenError that names the file and the line, and a text with no entries fails too.
 */
#include "datagen/cedict.h"

#include "datagen/datagen_error.h"
#include "datagen/utf8.h"

namespace {

// Splits on every separator but drops empty pieces, so "a//b/" gives {"a","b"}. The <= lets the
// piece after the last separator be taken.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// The line must read "TRAD SIMP [syllables] /gloss/.../". Both forms must decode, must not be
// empty and must have the same number of characters, and at least one gloss must remain.
std::optional<CedictEntry> ParseEntry(std::string_view line) {
  size_t space1 = line.find(' ');
  size_t space2 = space1 == std::string_view::npos ? space1 : line.find(' ', space1 + 1);
  if (space2 == std::string_view::npos || line.substr(space2 + 1, 1) != "[") return std::nullopt;
  size_t close = line.find("] /", space2);
  if (close == std::string_view::npos || !line.ends_with('/')) return std::nullopt;
  std::optional<std::u32string> traditional = DecodeUtf8(line.substr(0, space1));
  std::optional<std::u32string> simplified =
      DecodeUtf8(line.substr(space1 + 1, space2 - space1 - 1));
  if (!traditional || !simplified || traditional->empty() ||
      traditional->size() != simplified->size()) {
    return std::nullopt;
  }
  CedictEntry entry{*traditional, *simplified, {}, {}};
  // The syllables lie between the "[" just after the second space and the "] /" found after it.
  // The glosses are everything after that, split on "/".
  entry.syllables = SplitNonEmpty(line.substr(space2 + 2, close - space2 - 2), ' ');
  entry.glosses = SplitNonEmpty(line.substr(close + 3), '/');
  if (entry.glosses.empty()) return std::nullopt;
  return entry;
}

}  // namespace

Cedict ParseCedict(std::string_view text, const std::string& fileName) {
  static constexpr std::string_view kDateLine = "#! date=";
  Cedict cedict;
  size_t lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // A CR before the LF is dropped, so CR LF files parse the same way.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // This test comes before the comment skip because the date line itself starts with "#". Only
    // the ten characters after the marker are kept.
    if (line.starts_with(kDateLine)) cedict.date = line.substr(kDateLine.size(), 10);
    if (line.empty() || line.starts_with('#')) continue;
    std::optional<CedictEntry> entry = ParseEntry(line);
    if (!entry) {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a CC-CEDICT entry (damaged file?)");
    }
    cedict.entries.push_back(std::move(*entry));
  }
  if (cedict.entries.empty()) throw DatagenError(fileName + ": holds no entries");
  return cedict;
}
