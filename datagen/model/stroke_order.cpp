// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/stroke_order.h"

#include <algorithm>

#include "datagen/model/gbk_order.h"
#include "platform/gbk.h"

// The map is taken by value so each kept entry can be moved out; code points without a GBK
// encoding are dropped, and if two ever shared a code, emplace would keep the first.
StrokesByCode StrokesOfGbkCharacters(std::map<char32_t, CharacterStrokes> characters,
                                     Coverage& coverage) {
  StrokesByCode kept;
  for (auto& [codePoint, strokes] : characters) {
    std::optional<Text> gbk = CharToGbk(codePoint);
    if (!gbk) continue;
    const uint16_t code = GbkCode(*gbk);
    if (Gb2312Level(code) != 0) ++coverage.strokesGb2312;
    // One stroke marked inRadical is enough for the character to count as having its radical
    // marked.
    if (std::any_of(strokes.strokes.begin(), strokes.strokes.end(),
                    [](const Stroke& stroke) { return stroke.inRadical; })) {
      ++coverage.strokesWithRadical;
    }
    kept.emplace(code, std::move(strokes));
  }
  // Set from the final size rather than incremented, so it counts the kept characters only.
  coverage.strokesGbk = static_cast<int>(kept.size());
  return kept;
}

// Example: bytes 0xBA and 0xC3 give 0xBAC3; each byte goes through unsigned char first so a high
// byte is not sign-extended, and the text must hold at least two bytes.
uint16_t GbkCode(const Text& gbk) {
  return static_cast<uint16_t>(static_cast<unsigned char>(gbk[0]) << 8 |
                               static_cast<unsigned char>(gbk[1]));
}
