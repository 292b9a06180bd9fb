// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kCtrlZ = 0x1A;

void AppendWithoutCr(Text& line, const char* begin, const char* end) {
  while (begin < end) {
    const char* cr = static_cast<const char*>(std::memchr(begin, '\r', end - begin));
    const char* stop = cr ? cr : end;
    line.append(begin, stop);
    begin = cr ? cr + 1 : end;
  }
}

}  // namespace

TextFile::TextFile(const Text& name) : file_(name) {}

bool TextFile::Fill() {
  if (ended_) return false;
  if (position_ < size_) return true;
  size_ = file_.Read(buffer_.data(), buffer_.size());
  position_ = 0;
  // A Ctrl-Z ends the text: the buffer is cut there and nothing more is read.
  if (const void* z = std::memchr(buffer_.data(), kCtrlZ, size_)) {
    size_ = static_cast<const char*>(z) - buffer_.data();
    ended_ = true;
  }
  if (size_ == 0) ended_ = true;
  return size_ > 0;
}

bool TextFile::Eof() {
  if (position_ < size_) return false;
  return !Fill();
}

// In place when the line ends inside the buffer and holds no CR but one just before its LF;
// otherwise put together from the buffers it spans.
std::string_view TextFile::ReadLine() {
  if (position_ < size_ || Fill()) {
    const char* begin = buffer_.data() + position_;
    const char* end = buffer_.data() + size_;
    if (const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin))) {
      const char* stop = lf > begin && lf[-1] == '\r' ? lf - 1 : lf;
      if (!std::memchr(begin, '\r', stop - begin)) {
        position_ = lf + 1 - buffer_.data();
        return std::string_view(begin, stop - begin);
      }
    }
  }
  assembled_.clear();
  AppendLine(assembled_);
  return assembled_;
}

void TextFile::AppendLine(Text& line) {
  while (position_ < size_ || Fill()) {
    const char* begin = buffer_.data() + position_;
    const char* end = buffer_.data() + size_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
    AppendWithoutCr(line, begin, lf ? lf : end);
    position_ = (lf ? lf + 1 : end) - buffer_.data();
    if (lf) return;
  }
}
