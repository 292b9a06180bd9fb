// TextFile: a text file read line by line. LF and CR LF end a line, a CR elsewhere is dropped,
// a Ctrl-Z byte ends the text, and reading a line at the end gives an empty line.
#pragma once

#include <array>
#include <cstddef>

#include "platform/files.h"
#include "platform/text.h"

class TextFile {
 public:
  explicit TextFile(const Text& name);

  // True once nothing but the end of the file (or a Ctrl-Z) is left.
  bool Eof();
  // Replaces `line` with the next line, reusing its storage.
  void ReadLine(Text& line);

 private:
  bool Fill();

  ReadOnlyFile file_;
  std::array<char, 64 * 1024> buffer_;
  size_t position_ = 0;
  size_t size_ = 0;
  bool ended_ = false;
};
