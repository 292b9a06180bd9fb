// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/cjk_decomp.h"

#include <algorithm>

#include "datagen/datagen_error.h"
#include "datagen/sources/source_text.h"
#include "platform/utf8.h"

namespace {

// A node is a shape number or exactly one code point outside ASCII, so a single ASCII letter or an
// empty part is rejected.
bool IsNode(std::string_view node) {
  if (IsShapeNumber(node)) return true;
  std::optional<std::u32string> decoded = DecodeUtf8(node);
  return decoded && decoded->size() == 1 && (*decoded)[0] >= 0x80;
}

// A type is one or more lowercase letters, digits or slashes.
bool IsType(std::string_view type) {
  return !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
  });
}

}  // namespace

// One to nine ASCII digits; an empty node is not a number.
bool IsShapeNumber(std::string_view node) {
  return !node.empty() && node.size() <= 9 &&
         std::all_of(node.begin(), node.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DecompositionTable::DecompositionTable(std::string_view text, const std::string& fileName) {
  ForEachLine(text, [&](std::string_view line, size_t lineNumber) {
    if (line.empty()) return;

    auto fail = [&] {
      throw DatagenError(fileName + " line " + std::to_string(lineNumber) +
                         ": not a decomposition line (damaged file?)");
    };
    size_t colon = line.find(':');
    // Each search starts where the one before found its mark, so "(" must follow the colon and ")"
    // the "("; after a failed search the next starts from 0, but the npos check below rejects the
    // line anyway.
    size_t open = line.find('(', colon == std::string_view::npos ? 0 : colon);
    size_t close = line.find(')', open == std::string_view::npos ? 0 : open);
    if (colon == std::string_view::npos || open == std::string_view::npos ||
        close == std::string_view::npos) {
      fail();
    }
    std::string_view node = line.substr(0, colon);
    std::string_view type = line.substr(colon + 1, open - colon - 1);
    if (!IsNode(node) || !IsType(type)) fail();
    // Text after the first ")" is not parsed; it only raises the count that LinesWithTrailingText
    // reports.
    if (close + 1 != line.size()) ++linesWithTrailingText_;

    Decomposition decomposition{std::string(type), {}};
    std::string_view parts = line.substr(open + 1, close - open - 1);
    size_t partStart = 0;
    // An empty "()" gives no parts; otherwise every comma-separated part must be a node, so "a,,b"
    // or a trailing comma fails on its empty part.
    while (!parts.empty() && partStart <= parts.size()) {
      size_t comma = parts.find(',', partStart);
      if (comma == std::string_view::npos) comma = parts.size();
      std::string_view part = parts.substr(partStart, comma - partStart);
      if (!IsNode(part)) fail();
      decomposition.parts.emplace_back(part);
      partStart = comma + 1;
    }
    // try_emplace leaves an existing entry as it is, so the first line for a node wins and later
    // ones are dropped silently.
    table_.try_emplace(std::string(node), std::move(decomposition));
  });
}

// Gives nullptr for a node the table does not hold.
const Decomposition* DecompositionTable::Find(const std::string& node) const {
  auto it = table_.find(node);
  return it == table_.end() ? nullptr : &it->second;
}
