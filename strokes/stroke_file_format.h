// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the stroke file, shared by datagen, which writes it, and the dictionary, which
// reads one character of it at a time. Numbers are little-endian.
//
//   header   the magic "VSB1", then the number of characters (u32)
//   index    an entry per character, ascending by GBK code: the code (u16, lead byte high), the
//            offset of its record from the start of the file (u32) and the record's length (u32)
//   record   the stroke count (u8), then per stroke: flags (u8, kStrokeInRadical or 0), the
//            median's point count (u8), the outline's element count (u16), the median's points,
//            then the outline's elements, each its kind (u8: 'M', 'L', 'Q', 'C' or 'Z') and its
//            points
//   point    x and y (i16 each) in quarters of a unit, the finest step the source's outlines use
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kStrokeFileName = "veskbx.dat";
inline constexpr std::string_view kStrokeFileMagic = "VSB1";
inline constexpr size_t kStrokeFileHeaderSize = 8;
inline constexpr size_t kStrokeIndexEntrySize = 10;
inline constexpr float kStrokeFileStepsPerUnit = 4;
// The side of the square the coordinates lie on.
inline constexpr float kStrokeGridSize = 1024;
inline constexpr uint8_t kStrokeInRadical = 1;
// Far above the largest character's record (a few kilobytes); what a damaged index may make the
// reader allocate.
inline constexpr uint32_t kMaxStrokeRecordSize = 256 * 1024;
