// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/state_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace {

namespace fs = std::filesystem;

// Reads errno as it stands, so it must come before any call that could change it.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The new content is written under a hidden name of its own beside the file.
std::string UnfinishedPrefix(const fs::path& file) {
  // For "favourites" the hidden files start ".favourites.new-"; RemoveUnfinishedWrites finds them
  // by this prefix.
  return "." + file.filename().string() + ".new-";
}

// Opens a file under a fresh hidden name beside `file`, for writing.
int CreateUnfinished(const fs::path& file, fs::path& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    name = FolderOf(file) / (UnfinishedPrefix(file) + suffix);
    // O_EXCL fails on a name already taken instead of opening it, so two writers never share a
    // file.
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a taken name is tried again; any other failure returns -1 with errno set.
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked; the loop goes on with the rest.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename is on disk only once the folder is.
std::error_code SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return LastError();
  std::error_code error;
  if (fsync(descriptor) != 0) error = LastError();
  close(descriptor);
  return error;
}

}  // namespace

FileContent ReadFileUpTo(const fs::path& file, size_t maxBytes) {
  FileContent content;
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    // A file that is absent gives no error; any other failure to open counts as existing but
    // unreadable.
    content.exists = errno != ENOENT;
    if (content.exists) content.error = LastError();
    return content;
  }
  content.exists = true;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      content.error = LastError();
      break;
    }
    if (got == 0) break;
    // Checked before appending, so a file of exactly maxBytes is read whole and one byte more is
    // refused.
    if (content.bytes.size() + static_cast<size_t>(got) > maxBytes) {
      content.error = std::make_error_code(std::errc::file_too_large);
      break;
    }
    content.bytes.append(buffer, static_cast<size_t>(got));
  }
  close(descriptor);
  if (content.error) content.bytes.clear();
  return content;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  fs::path unfinished;
  const int descriptor = CreateUnfinished(file, unfinished);
  if (descriptor < 0) return LastError();
  std::error_code error;
  struct stat old {};
  // The new file takes the old one's permission bits; with no old file, the mode from open stands.
  if (stat(file.c_str(), &old) == 0 && fchmod(descriptor, old.st_mode & 07777) != 0) {
    error = LastError();
  }
  if (!error && !WriteAll(descriptor, bytes)) error = LastError();
  // The data reaches the disk before the rename, so after a crash the file holds old or new
  // content whole.
  if (!error && fsync(descriptor) != 0) error = LastError();
  if (close(descriptor) != 0 && !error) error = LastError();
  if (!error && rename(unfinished.c_str(), file.c_str()) != 0) error = LastError();
  if (error) {
    // On failure the hidden file goes and the old file stays untouched.
    unlink(unfinished.c_str());
    return error;
  }
  // The content is already in place here; a failed folder sync is still reported as an error.
  return SyncFolder(FolderOf(file));
}

void RemoveUnfinishedWrites(const fs::path& file) {
  const std::string prefix = UnfinishedPrefix(file);
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    // A failure to remove one entry is ignored; an error while listing ends the loop.
    if (entry->path().filename().string().starts_with(prefix)) fs::remove(entry->path(), ignored);
  }
}

FolderLock::FolderLock(const fs::path& folder) {
  fs::create_directories(folder, error_);
  if (error_) return;
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    error_ = LastError();
    return;
  }
  // flock blocks until the exclusive lock is held; it lasts until the destructor closes the
  // descriptor.
  while (flock(descriptor_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    error_ = LastError();
    close(descriptor_);
    descriptor_ = -1;
    return;
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
