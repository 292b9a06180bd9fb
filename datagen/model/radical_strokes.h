// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which strokes of a character make its radical, for the characters whose stroke data does not
// say (纛 and its 糸, 前 and its 刂, and every character that is a radical itself). The radical is
// Unihan's; its strokes are found by their shape, comparing the medians of runs of the
// character's strokes with those of the radical's own forms in the stroke data.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "datagen/coverage.h"
#include "datagen/sources/cjk_radicals.h"
#include "datagen/sources/unihan.h"
#include "strokes/character_strokes.h"

// The strokes of `character`, in writing order, that take the shape of one of `forms` (the
// shapes its radical takes), or none when no run of its strokes is like any of them closely
// enough. A radical may be written in one run of strokes, or begun first and closed last around
// the rest (囗 in 国). Where it appears more than once, its first appearance is taken (the left 木
// of 林). A form of a single stroke is never sought: a character has many strokes of any shape.
std::optional<std::vector<size_t>> FindRadicalStrokes(const CharacterStrokes& character,
                                                      std::span<const CharacterStrokes> forms);

// Marks the radical's strokes of every GBK character of `characters` whose data marks none: all
// of them where the character is its radical (its strokes outside the radical number zero, or it
// is one of the radical's forms), else those FindRadicalStrokes finds. Counts in `coverage` how
// many it marked each way.
void MarkMissingRadicals(std::map<char32_t, CharacterStrokes>& characters, const Unihan& unihan,
                         const CjkRadicals& radicals, Coverage& coverage);
