// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/memory_stream.h"

void MemoryStream::Write(const void* data, size_t size) {
  // Growing first lets replace overwrite size bytes in place; a gap left by a Seek past the end
  // becomes NUL bytes.
  if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
  bytes_.replace(position_, size, static_cast<const char*>(data), size);
  position_ += size;
}

std::string_view MemoryStream::Remaining() const {
  // After a Seek past the end, substr would throw.
  if (position_ >= bytes_.size()) return {};
  return std::string_view(bytes_).substr(position_);
}
