// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/source_text.h"

// Lines are split at LF only and lose one trailing CR. A final LF yields no extra empty line,
// empty text calls visit never, and empty lines inside the text are visited and counted.
void ForEachLine(std::string_view text,
                 const std::function<void(std::string_view line, size_t number)>& visit) {
  size_t number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    visit(line, ++number);
  }
}

// The loop runs until start equals the size, so the last piece is checked too. Leading, trailing
// or repeated separators give no empty pieces: "a  b " split on ' ' gives {"a", "b"}. The pieces
// are views into text and are valid only while it is.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}
