// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files as the dictionary sees them: named by GBK texts relative to the working directory,
// stored on disk under their UTF-8 names, and only ever read.
#pragma once

#include <cstddef>

#include "platform/text.h"

// The UTF-8 name under which a GBK file name is stored on disk.
std::string DiskPath(const Text& name);

// True for an existing regular file (a folder of that name does not count).
bool FileExists(const Text& name);

// The part of the name from its last "." on, when that dot follows the last "/", "\" or ":";
// otherwise empty.
Text ExtractFileExt(const Text& name);

// The name made absolute against the working directory, as GBK text (characters that GBK lacks
// become "?"); for messages that name a file.
Text ExpandFileName(const Text& name);

// The whole content of a file, for a text pane. A file that cannot be opened raises
// "Cannot open file "<full path>". <the system's reason>".
Text ReadWholeFile(const Text& name);

// A file opened read-only for reading in blocks. Opening fails with "File not found" for a missing
// file and "File access denied" for one that may not be read (a folder included).
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const Text& name);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Reads up to `size` bytes; 0 at the end of the file. A failing read raises an I/O error.
  size_t Read(void* buffer, size_t size);
  // Reads exactly `size` bytes or fails with "Read beyond end of file".
  void ReadExactly(void* buffer, size_t size);
  // Moves to a byte offset from the beginning.
  void Seek(long long offset);

 private:
  friend Text ReadWholeFile(const Text& name);
  explicit ReadOnlyFile(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};
