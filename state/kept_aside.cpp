// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/kept_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

std::string Stamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::time_t now) {
  const std::string base = file.string() + ".unreadable-" + Stamp(now);
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    // The file takes the new name only if it is free, where a plain rename would replace
    // whatever holds it.
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without that kind of rename: a hard link takes a free name too, and the
      // old name goes once the file is safe under the new one.
      if (link(file.c_str(), aside.c_str()) == 0) {
        if (unlink(file.c_str()) == 0) return aside;
        unlink(aside.c_str());
        return std::nullopt;
      }
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}
