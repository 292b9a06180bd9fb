// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading what the user types into the find box: the blanks around it, the characters it holds,
// a pinyin syllable, a number, a code.
#pragma once

#include <optional>
#include <vector>

#include "platform/pinyin.h"
#include "platform/text.h"

// The text without blanks, tabs and ideographic spaces around it.
Text TrimBlanks(const Text& text);

// The characters of a text made of two-byte characters only, each once, in the order they first
// stand; empty when the text holds any one-byte character.
std::vector<Text> DistinctCharacters(const Text& text);

// The Chinese characters of a text (two-byte characters that are no symbol), each once, in the
// order they first stand, and what else it holds besides blanks (letters, digits, punctuation,
// symbols), each once, in order.
struct CharactersOfText {
  std::vector<Text> characters;
  Text others;
};
CharactersOfText SplitCharacters(const Text& text);

// A full-width symbol: a character of the symbol rows of GBK, lead bytes A1 to A9.
bool IsSymbol(const Text& character);

struct PinyinQuery {
  Syllable syllable;
  bool toned = false;  // false: every tone of the syllable is asked for
};

// One pinyin syllable in any case: with a tone mark ("hǎo"), a tone digit ("hao3"; 5 or 0 for the
// neutral tone) or no tone ("hao"), ü written as ü, v or u:.
std::optional<PinyinQuery> ParsePinyinQuery(const Text& text);

// Decimal digits alone, as a whole number; empty for anything else and for numbers that do not fit.
std::optional<int> ParseWholeNumber(const Text& text);

// The character that a code names: an internal code ("$BAC3", "0xBAC3" or "BAC3"), a qu-wei code
// of four decimal digits ("2635") or a Unicode code point ("U+597D"). Empty when the text is no
// such code, or the code names no two-byte GBK character.
std::optional<Text> CharacterOfCode(const Text& text);
