// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh working directory for one test: the dictionary resolves every file name against the
// working directory, so tests that read files run inside one of these.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/text.h"

class TempWorkingDir {
 public:
  TempWorkingDir();
  ~TempWorkingDir();
  TempWorkingDir(const TempWorkingDir&) = delete;
  TempWorkingDir& operator=(const TempWorkingDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file under its GBK name (stored on disk under the UTF-8 name).
  void Write(const Text& name, std::string_view bytes) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
