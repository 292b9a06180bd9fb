// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The components of a character: the characters its cjk-decomp decomposition reaches, outer
// parts first.
#pragma once

#include <functional>
#include <string>

#include "datagen/sources/cjk_decomp.h"

struct ComponentExpansion {
  std::u32string components;
  // Every character the walk met, kept or not, and the characters that the modified shapes among
  // them are forms of (竹 for ⺮): what a reader can make out in the character.
  std::u32string reached;
  // Leaves of the decomposition that are neither components nor single strokes, such as parts
  // that GBK cannot write and that decompose no further.
  int droppedParts = 0;
};

// Walks the decomposition breadth first: every part that `isComponent` accepts is kept once, in
// the order reached, and is itself walked further; any other part (an intermediate shape, a part
// GBK lacks) is only walked through. Single strokes and the character itself are never kept. The
// walk visits each node once and stops at a depth and a node count that no real character comes
// near, so cycles and damaged tables end it too.
ComponentExpansion ExpandComponents(char32_t character, const DecompositionTable& table,
                                    const std::function<bool(char32_t)>& isComponent);

// A stroke written alone: the CJK strokes and the ideographs that are a single stroke (一, 丨,
// 丶, 丿, 乙 and their kind).
bool IsSingleStroke(char32_t codePoint);

// Decompositions of these types say that a shape is a modified form of its part (口 of 囗, 夕 of
// 勺): a character of that kind does not contain the part, so no component is taken from it.
bool IsModifiedForm(const std::string& type);

// An interlocked decomposition cuts a shape into crossing pieces (女 into ㇛ and 丆, 子 into 了
// and 一) that a reader does not see as parts, so no component is taken from it either.
bool IsInterlocked(const std::string& type);
