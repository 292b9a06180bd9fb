// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/baselines.h"

#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

size_t FindFrom(std::string_view text, size_t from, std::string_view sought) {
  // The search covers the bytes from `from` to the end of `text`, so `from` must be at most
  // text.size(); a hit's pointer is turned back into an offset from the start of `text`, not from
  // `from`.
  const void* hit = memmem(text.data() + from, text.size() - from, sought.data(), sought.size());
  return hit ? static_cast<const char*>(hit) - text.data() : std::string_view::npos;
}

size_t CountOccurrences(std::string_view text, const std::vector<std::string>& sought) {
  size_t count = 0;
  for (const std::string& s : sought) {
    // Each next search starts one byte past the last hit, so overlapping occurrences count: "aa"
    // in "aaa" is found at 0 and 1, counting 2.
    for (size_t at = FindFrom(text, 0, s); at != std::string_view::npos;
         at = FindFrom(text, at + 1, s)) {
      ++count;
    }
  }
  return count;
}

void ReadFlatFile(const char* fileName, std::string& content) {
  const int descriptor = open(fileName, O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    throw std::runtime_error(std::string("cannot read ") + fileName);
  }
  // The string is sized to the file's length before the read, which reuses its storage when it
  // already holds that much.
  content.resize(static_cast<size_t>(status.st_size));
  const ssize_t count = read(descriptor, content.data(), content.size());
  close(descriptor);
  // Any other count than the file's size, a failed read's -1 included, throws.
  if (count != status.st_size) throw std::runtime_error(std::string("short read of ") + fileName);
}

size_t EntrySize(std::string_view explanations, std::string_view heading) {
  // The heading must follow a newline and end in "\r\n"; for "\nA\r\nxx\n^\r\n" and heading "A",
  // start is 0, the end line is found at 6, and the size is 6.
  const size_t start = FindFrom(explanations, 0, "\n" + std::string(heading) + "\r\n");
  if (start == std::string_view::npos) return 0;
  const size_t end = FindFrom(explanations, start + 1, "\n^\r\n");
  return end == std::string_view::npos ? 0 : end - start;
}
