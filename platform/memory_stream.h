// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MemoryStream: bytes in memory with a position, written and then read from the position on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class MemoryStream {
 public:
  // Writes at the position, overwriting or extending, and moves the position past the bytes.
  void Write(const void* data, size_t size);
  void Seek(size_t position) { position_ = position; }
  size_t Position() const { return position_; }
  size_t Size() const { return bytes_.size(); }
  // The bytes from the position to the end.
  std::string_view Remaining() const;

 private:
  std::string bytes_;
  size_t position_ = 0;
};
