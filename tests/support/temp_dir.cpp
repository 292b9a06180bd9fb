// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files.h"

// previous_ is declared first, so it holds the old directory before the switch. mkdtemp fills in
// the Xs in place and creates the directory. Switching the process-wide working directory makes
// relative names resolve inside it.
TempWorkingDir::TempWorkingDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "veskora-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempWorkingDir::~TempWorkingDir() {
  // The old directory is restored before removal, so the removed directory is never the current
  // one.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // Owner permissions are added so that a directory a test made unwritable can still be emptied;
  // errors are ignored so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempWorkingDir::Write(const Text& name, std::string_view bytes) const {
  // The file is written under path_ rather than the current directory, so it still lands here if a
  // test has changed directory.
  std::ofstream out(path_ / DiskPath(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file");
}
