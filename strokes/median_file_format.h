// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the median file, every character's stroke medians for the handwriting recognizer,
// shared by datagen, which writes it, and the dictionary, which reads it whole when the
// handwriting pad first opens. Numbers are little-endian.
//
//   header     the magic "VSX1", then the number of characters (u32)
//   character  its Unicode code point (u32), its stroke count (u8), then per stroke in writing
//              order the median's point count (u8) and its points; characters ascend by code point
//   point      x and y (u8 each) in steps of kMedianFileStep units of the stroke grid, x to the
//              right and y downwards
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::string_view kMedianFileName = "vesksx.dat";
inline constexpr std::string_view kMedianFileMagic = "VSX1";
inline constexpr size_t kMedianFileHeaderSize = 8;
// The fewest bytes a character takes: its code point, its stroke count and one stroke's point
// count with one point.
inline constexpr size_t kSmallestMedianCharacter = 4 + 1 + 1 + 2;
// A byte's step covers the 1024-unit grid in 256 steps; a median is drawn with a brush some 40
// units wide, so the 4-unit step loses nothing a hand could show.
inline constexpr float kMedianFileStep = 4;
