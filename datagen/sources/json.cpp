// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/json.h"

#include "datagen/datagen_error.h"

namespace {

// A character file nests three deep (medians, strokes, points); anything far deeper is damage.
constexpr int kDeepestNesting = 64;

// The library's message without its prefix "[json.exception.parse_error.101] parse error at
// line 1, column 4: ", which repeats the place in other terms.
std::string Reason(const nlohmann::json::parse_error& error) {
  const std::string_view what = error.what();
  const size_t colon = what.find(": ");
  return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& fileName) {
  // The parser keeps its own stack; the callback stops a nesting before it grows deep.
  auto refuseDeepNesting = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= kDeepestNesting) {
      throw DatagenError(fileName + ": nested deeper than " + std::to_string(kDeepestNesting));
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text, refuseDeepNesting);
  } catch (const nlohmann::json::parse_error& error) {
    // The byte the library names is counted from 1 and lies just past the one it stopped at.
    const size_t at = error.byte == 0 ? 0 : error.byte - 1;
    throw DatagenError(fileName + " at byte " + std::to_string(at) + ": " + Reason(error));
  }
}
