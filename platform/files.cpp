// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/gbk.h"
#include "platform/platform_error.h"

namespace {

// Maps the errno of a failed open to the platform's errors: a missing file or path folder is "File
// not found", a refused permission or a folder is "File access denied", and any other number
// becomes an I/O error that keeps it.
PlatformError OpenError(int error) {
  if (error == ENOENT || error == ENOTDIR) return PlatformError::FileNotFound();
  if (error == EACCES || error == EPERM || error == EISDIR) return PlatformError::FileAccessDenied();
  return PlatformError::InputOutput(error);
}

// Opens read-only; a folder is refused like a file that may not be read. -errno on failure.
int OpenReadOnly(const Text& name) {
  // O_CLOEXEC keeps the descriptor out of any program this process executes.
  int descriptor = open(DiskPath(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return -errno;
  struct stat status;
  // Opening a folder read-only succeeds, so fstat checks what was opened; a folder is reported as
  // EISDIR, which OpenError counts as access denied.
  if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
    int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
    close(descriptor);
    return -error;
  }
  return descriptor;
}

}  // namespace

std::string DiskPath(const Text& name) { return GbkToUtf8(name); }

bool FileExists(const Text& name) {
  struct stat status;
  return stat(DiskPath(name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// For "a/b.txt" the dot at 3 follows the separator at 1, giving ".txt"; for "dir.v/name" the
// separator at 5 comes after the dot at 3, giving empty.
Text ExtractFileExt(const Text& name) {
  size_t dot = name.find_last_of('.');
  if (dot == Text::npos) return {};
  size_t separator = name.find_last_of("/\\:");
  if (separator != Text::npos && separator > dot) return {};
  return name.substr(dot);
}

Text ExpandFileName(const Text& name) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(DiskPath(name), error);
  std::string utf8 = error ? DiskPath(name) : path.lexically_normal().string();
  return Utf8ToGbkReplacing(utf8);
}

Text ReadWholeFile(const Text& name) {
  int descriptor = OpenReadOnly(name);
  if (descriptor < 0) {
    throw PlatformError::CannotOpenFile(ExpandFileName(name),
                                        Utf8ToGbkReplacing(std::strerror(-descriptor)));
  }
  // Wraps the descriptor already opened, so the destructor closes it even when a read throws.
  ReadOnlyFile file(descriptor);
  Text content;
  char block[64 * 1024];
  while (size_t count = file.Read(block, sizeof block)) content.append(block, count);
  return content;
}

ReadOnlyFile::ReadOnlyFile(const Text& name) : descriptor_(OpenReadOnly(name)) {
  if (descriptor_ < 0) throw OpenError(-descriptor_);
}

ReadOnlyFile::~ReadOnlyFile() { close(descriptor_); }

size_t ReadOnlyFile::Read(void* buffer, size_t size) {
  // A read cut short by a signal (EINTR) is tried again.
  for (;;) {
    ssize_t count = read(descriptor_, buffer, size);
    if (count >= 0) return static_cast<size_t>(count);
    if (errno != EINTR) throw PlatformError::InputOutput(errno);
  }
}

void ReadOnlyFile::ReadExactly(void* buffer, size_t size) {
  char* bytes = static_cast<char*>(buffer);
  while (size > 0) {
    // Read may return fewer bytes than asked, so the loop goes on from where it stopped; 0 before
    // all bytes arrive means the file ended.
    size_t count = Read(bytes, size);
    if (count == 0) throw PlatformError::ReadBeyondEndOfFile();
    bytes += count;
    size -= count;
  }
}

void ReadOnlyFile::Seek(long long offset) {
  if (lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0) {
    throw PlatformError::InputOutput(errno);
  }
}
