// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/gbk_order.h"

#include "platform/gbk.h"

int Gb2312Level(uint16_t code) {
  int lead = code >> 8;
  int trail = code & 0xFF;
  // The trail byte is checked first: 0xB0A1 gives 1, 0xD8A1 gives 2, but 0xB0A0 and 0xA1A1 give 0.
  if (trail < 0xA1 || trail > 0xFE) return 0;
  if (lead >= 0xB0 && lead <= 0xD7) return 1;
  if (lead >= 0xD8 && lead <= 0xF7) return 2;
  return 0;
}

std::vector<uint16_t> GbkCodesInDictionaryOrder() {
  std::vector<uint16_t> codes[3];
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      // Every lead and trail byte pair is listed, whether or not GBK assigns a character to it;
      // the caller drops those that do not convert.
      if (!IsGbkTrailByte(static_cast<unsigned char>(trail))) continue;
      uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
      int level = Gb2312Level(code);
      // Level 1 goes to bucket 0 and level 2 to bucket 1; level 0 goes to the last bucket.
      codes[level == 0 ? 2 : level - 1].push_back(code);
    }
  }
  // Each bucket is already ascending because the loops ascend, so appending them in turn yields
  // the dictionary order.
  std::vector<uint16_t> ordered = std::move(codes[0]);
  ordered.insert(ordered.end(), codes[1].begin(), codes[1].end());
  ordered.insert(ordered.end(), codes[2].begin(), codes[2].end());
  return ordered;
}
