// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/svg_path.h"

#include <cctype>
#include <charconv>

#include "datagen/datagen_error.h"

namespace {

// The characters that may separate numbers and commands: blanks, tabs, line ends and commas.
bool IsSeparator(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// The last command letter stays in force, so each further group of numbers makes another element
// of the same kind.
std::vector<OutlineElement> ParseSvgPath(std::string_view path, const std::string& where) {
  auto fail = [&](const std::string& why) -> void {
    throw DatagenError(where + ": " + why + " in the path \"" + std::string(path) + "\"");
  };
  std::vector<OutlineElement> elements;
  size_t position = 0;
  auto skipSeparators = [&] {
    while (position < path.size() && IsSeparator(path[position]))
      ++position;
  };
  // from_chars reads a float after any separators, and it does not take a leading '+'. fail
  // throws, so an unreadable number never yields a value.
  auto number = [&] {
    skipSeparators();
    float value = 0;
    auto [end, error] = std::from_chars(path.data() + position, path.data() + path.size(), value);
    if (error != std::errc()) fail("a number expected at byte " + std::to_string(position));
    position = static_cast<size_t>(end - path.data());
    return value;
  };

  char command = 0;
  skipSeparators();
  while (position < path.size()) {
    // A negative point count from PointsOfOutlineElement marks a letter that is refused.
    if (std::isalpha(static_cast<unsigned char>(path[position]))) {
      command = path[position++];
      if (PointsOfOutlineElement(command) < 0) fail(std::string("the command ") + command);
    } else if (command == 0 || command == 'Z') {
      fail("a number without its command");
    } else if (command == 'M') {
      // For example, "M 1 2 3 4" gives M(1,2) and then L(3,4).
      command = 'L';  // numbers after a move's point are lines
    }
    // Only the first element is checked, so any later element may be a further M.
    if (elements.empty() && command != 'M') fail("no opening M");
    OutlineElement element{.kind = command};
    for (int p = 0; p < PointsOfOutlineElement(command); ++p) {
      // x is read into its own variable before y, so the pair is taken in path order.
      const float x = number();
      element.points[p] = {x, number()};
    }
    elements.push_back(element);
    skipSeparators();
  }
  // An empty path, or one of separators only, gives no elements and fails.
  if (elements.empty()) fail("nothing");
  return elements;
}
