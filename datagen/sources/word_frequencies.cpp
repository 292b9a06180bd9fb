// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/word_frequencies.h"

#include <charconv>

#include "datagen/datagen_error.h"
#include "datagen/sources/source_text.h"
#include "platform/utf8.h"

// Every non-empty line must have two or three space-separated fields: a word that decodes as UTF-8
// and a whole decimal count of at least zero. Any other line throws with its number, and a file
// without words throws too.
WordFrequencies ParseWordFrequencies(std::string_view text, const std::string& fileName) {
  WordFrequencies frequencies;
  ForEachLine(text, [&](std::string_view line, size_t lineNumber) {
    if (line.empty()) return;
    const std::vector<std::string_view> fields = SplitNonEmpty(line, ' ');
    std::optional<std::u32string> word =
        fields.size() >= 2 && fields.size() <= 3 ? DecodeUtf8(fields[0]) : std::nullopt;
    long count = -1;
    if (word) {
      const std::string_view digits = fields[1];
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), count);
      // The count must use the whole field, so "12x" is refused. A leading '-' parses as a
      // negative number and is refused by the test below.
      if (error != std::errc() || end != digits.data() + digits.size()) count = -1;
    }
    if (!word || count < 0) {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a \"word count\" line (damaged file?)");
    }
    // operator[] starts a new word at 0, and counts are never negative, so the first count is
    // stored as it is. When a word repeats, the largest count wins: "好 5" then "好 9" keeps 9.
    long& kept = frequencies[*word];
    kept = std::max(kept, count);
  });
  if (frequencies.empty()) throw DatagenError(fileName + ": holds no words");
  return frequencies;
}
