// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small text and code routines of the table utilities. Texts are byte strings, positions
// count bytes from 1, and no routine keeps state between calls.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text.h"

// Cuts `line` at every `separator` byte into `pieces` and sets `count` to the number of pieces.
// Entries after the last piece keep what they held. Never writes past pieces.size().
void SplitFields(std::string_view line, char separator, std::span<Text> pieces, int& count);
// The same cut into views of the line, for a reader that copies only some of the pieces; the
// views are valid as long as the line.
void SplitFields(std::string_view line, char separator, std::span<std::string_view> pieces,
                 int& count);

// The number of occurrences of `separator` in `line`, overlapping ones included.
int CountSeparators(const Text& line, const Text& separator);

// The position of the first occurrence of `sought` at or after `start`, or 0.
int PosFrom(int start, const Text& text, const Text& sought);

// Hexadecimal digits to a signed 32-bit integer, modulo 2^32; validates nothing.
int32_t HexToInt(const Text& hex);

// Four bytes, the first least significant, as a signed 32-bit integer.
int32_t BytesToInt(std::span<const uint8_t, 4> bytes);

// The first two bytes of a character as four upper-case hexadecimal digits.
Text CharToHex(const Text& character);

double PowerOf(double base, double exponent);
