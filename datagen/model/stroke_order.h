// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke order the dictionary can show: the strokes of every GBK character that the stroke
// data covers, by GBK code.
#pragma once

#include <cstdint>
#include <map>

#include "datagen/coverage.h"
#include "platform/text.h"
#include "strokes/character_strokes.h"

using StrokesByCode = std::map<uint16_t, CharacterStrokes>;

// Counts in `coverage` how many characters it keeps, how many of them GB2312 holds and how many
// have their radical marked.
StrokesByCode StrokesOfGbkCharacters(std::map<char32_t, CharacterStrokes> characters,
                                     Coverage& coverage);

// The GBK code of a two-byte GBK text, lead byte high.
uint16_t GbkCode(const Text& gbk);
