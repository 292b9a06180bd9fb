// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's state files on disk. A file is written as a save file is: the new content goes into
// a new file beside the old one, which is flushed and synced and then renamed over the old one,
// and the folder is synced, so that a program killed at any moment leaves either the old file or
// the new one, never a part of either. A lock on the folder lets two programs that change a file
// take turns.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

struct FileContent {
  bool exists = false;
  std::string bytes;
  // Set when the file exists but could not be read whole, or holds more than was allowed.
  std::error_code error;
};

// Reads the whole file when it holds at most `maxBytes` bytes. A missing file is no error.
FileContent ReadFileUpTo(const std::filesystem::path& file, size_t maxBytes);

// Replaces the file's content with `bytes`, atomically. A file that existed keeps its
// permissions; a new one gets those the user's umask allows. On failure the old file is as it was
// and nothing is left beside it.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes what writers of `file` that were killed in the middle left beside it. Only safe while
// holding the folder's lock, when no writer of ours is in the middle.
void RemoveUnfinishedWrites(const std::filesystem::path& file);

// An exclusive lock on a folder, held for the object's life, so that the programs that change
// the files in it take turns. The folder is made when it is missing.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Why the lock could not be taken (the folder could not be made or opened), or nothing.
  const std::error_code& Error() const { return error_; }

 private:
  int descriptor_ = -1;
  std::error_code error_;
};
