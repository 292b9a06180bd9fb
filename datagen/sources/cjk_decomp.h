// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cjk-decomp table: how each character or intermediate shape is put together from parts.
// A node is a character (its UTF-8) or the number of a shape that has no character of its own.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Decomposition {
  std::string type;  // how the parts are placed: "a" across, "d" down, "me" a modified form...
  std::vector<std::string> parts;
};

class DecompositionTable {
 public:
  // Lines are "node:type(part,part,...)". A line that does not have that shape fails with its
  // number; text after the closing parenthesis is ignored and counted. When a node has several
  // lines, the first is kept.
  DecompositionTable(std::string_view text, const std::string& fileName);

  const Decomposition* Find(const std::string& node) const;
  int LinesWithTrailingText() const { return linesWithTrailingText_; }

 private:
  std::unordered_map<std::string, Decomposition> table_;
  int linesWithTrailingText_ = 0;
};

// True for a node that names a shape by number rather than a character.
bool IsShapeNumber(std::string_view node);
