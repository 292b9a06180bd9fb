// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke file's reader: finds one character by binary search in the index and reads its
// record alone, so that nothing but the character asked for is read. A damaged file raises a
// PlatformError that says so, whatever its bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/text.h"
#include "strokes/character_strokes.h"

// Reads exactly `size` bytes at `offset`, or raises a PlatformError.
using ReadBytesAt = std::function<void(uint64_t offset, void* buffer, size_t size)>;

// Bytes in memory as a stroke file, for datagen's checks and the tests.
ReadBytesAt BytesInMemory(std::string_view bytes);

struct StrokeIndexEntry {
  uint16_t code = 0;
  uint32_t offset = 0;
  uint32_t length = 0;
};

class StrokeFile {
 public:
  // Reads and checks the header.
  explicit StrokeFile(ReadBytesAt read);

  uint32_t Count() const { return count_; }
  StrokeIndexEntry Entry(uint32_t number) const;
  // The strokes of the character with that GBK code, or none when the file does not hold it.
  std::optional<CharacterStrokes> Find(uint16_t code) const;
  CharacterStrokes Read(const StrokeIndexEntry& entry) const;

 private:
  ReadBytesAt read_;
  uint32_t count_ = 0;
};

// One record's strokes. The record must hold exactly what its counts say, every outline must
// open with 'M' and be closed by its last element, 'Z', and every median have two points or more.
CharacterStrokes ParseStrokeRecord(std::string_view record);

// The strokes of a two-byte GBK character from the named file (opened for this one look-up), or
// none when the file does not hold it.
std::optional<CharacterStrokes> ReadCharacterStrokes(const Text& fileName, const Text& character);
