// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TextFile: a text file read line by line. LF and CR LF end a line, a CR elsewhere is dropped,
// a Ctrl-Z byte ends the text, and reading a line at the end gives an empty line.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"

class TextFile {
 public:
  explicit TextFile(const Text& name);

  // True once nothing but the end of the file (or a Ctrl-Z) is left.
  bool Eof();
  // The next line, valid until the next call of ReadLine or Eof. A line that lies whole in the
  // buffer is not copied, which is what a reader comparing every line of a large file needs.
  std::string_view ReadLine();
  // Replaces `line` with the next line, reusing its storage.
  void ReadLine(Text& line) { line.assign(ReadLine()); }

 private:
  bool Fill();
  // Appends the rest of the line, dropping every CR, across as many buffers as it takes.
  void AppendLine(Text& line);

  ReadOnlyFile file_;
  std::array<char, 64 * 1024> buffer_;
  size_t position_ = 0;
  size_t size_ = 0;
  bool ended_ = false;
  // Where a line that cannot be shown in place is put together.
  Text assembled_;
};
