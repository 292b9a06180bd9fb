// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Median files written byte by byte, for the tests of their reader and of the handwriting pad.
#pragma once

#include <string>
#include <utility>
#include <vector>

// A stroke's points in the file's steps (0 to 255 each way).
using StepStroke = std::vector<std::pair<int, int>>;

struct StepCharacter {
  char32_t character;
  std::vector<StepStroke> strokes;
};

// A file of these characters, in the order given, with the count it states.
std::string MedianFileOf(const std::vector<StepCharacter>& characters);

// Four characters of simple strokes: 一 (one across), 丨 (one down), 十 (across, then down) and,
// beyond GBK, 𠀀 (one slanting down to the left).
std::vector<StepCharacter> FourSimpleCharacters();
