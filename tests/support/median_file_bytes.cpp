// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/median_file_bytes.h"

#include "strokes/median_file_format.h"
#include "support/stroke_file_bytes.h"

// The layout is the magic, a little-endian 32-bit count, then for each character its 32-bit code,
// a one-byte stroke count, and for each stroke a one-byte point count followed by x and y bytes;
// only the low byte of each count and coordinate is kept.
std::string MedianFileOf(const std::vector<StepCharacter>& characters) {
  std::string bytes(kMedianFileMagic);
  bytes += U32(static_cast<uint32_t>(characters.size()));
  for (const StepCharacter& character : characters) {
    bytes += U32(character.character);
    bytes += static_cast<char>(character.strokes.size());
    for (const StepStroke& stroke : character.strokes) {
      bytes += static_cast<char>(stroke.size());
      for (auto [x, y] : stroke) {
        bytes += static_cast<char>(x);
        bytes += static_cast<char>(y);
      }
    }
  }
  return bytes;
}

// Every coordinate stays within the 0 to 255 steps; 十 reuses the across and down strokes, in that
// order.
std::vector<StepCharacter> FourSimpleCharacters() {
  const StepStroke across = {{30, 128}, {128, 124}, {226, 128}};
  const StepStroke down = {{128, 30}, {128, 226}};
  const StepStroke slant = {{200, 40}, {60, 220}};
  return {{U'一', {across}}, {U'丨', {down}}, {U'十', {across, down}}, {U'𠀀', {slant}}};
}
