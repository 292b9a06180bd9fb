// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawings of a character made from its stroke medians the way hands write it, for measuring
// handwriting recognizers. Each is in the recognize tool's box of 1000 by 1000 units, integer
// points, y downwards, and is the same for the same character, hand and seed on every machine.
//
// A careful hand writes a little off size and place, a little slanted, squeezed or stretched,
// with a slight wobble, now and then two strokes swapped or joined, or a stroke left out or
// added. A hurried hand writes small and anywhere in the box, with more slant, wobble and rounded
// corners, shortened or lengthened strokes, sparser points, and does the rest more often.
#pragma once

#include <cstdint>
#include <string_view>

#include "handwriting/drawing.h"
#include "strokes/median_file.h"

enum class Hand { kClean, kCareful, kHurried };

inline constexpr Hand kHands[] = {Hand::kClean, Hand::kCareful, Hand::kHurried};

std::string_view HandName(Hand hand);

// Character `number` of the set as that hand writes it; `seed` picks one of its drawings.
Drawing HandDrawing(const MedianSet& medians, size_t number, Hand hand, uint64_t seed);
