// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ByteCursor: takes little-endian numbers from the front of a data file's bytes, for the readers
// of the stroke data. Running short raises a PlatformError with the reader's own message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform_error.h"
#include "platform/text.h"

class ByteCursor {
 public:
  ByteCursor(std::string_view bytes, Text whenShort)
      : bytes_(bytes), whenShort_(std::move(whenShort)) {}

  size_t Left() const { return bytes_.size(); }
  bool AtEnd() const { return bytes_.empty(); }

  const unsigned char* Take(size_t size) {
    if (bytes_.size() < size) throw PlatformError(whenShort_);
    auto taken = reinterpret_cast<const unsigned char*>(bytes_.data());
    bytes_.remove_prefix(size);
    return taken;
  }
  uint8_t U8() { return *Take(1); }
  uint16_t U16() {
    const unsigned char* b = Take(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32() {
    const unsigned char* b = Take(4);
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
  }

 private:
  std::string_view bytes_;
  Text whenShort_;
};
