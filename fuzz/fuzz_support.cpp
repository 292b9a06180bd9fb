// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Owns a freshly made directory under the system's temporary folder and removes it, with all it
// holds, when destroyed.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veskora-fuzz-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX of the buffer in place with a unique suffix and creates
    // the directory; a null result means nothing was made.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& InputFolder() {
  // A function-local static is made on the first call and destroyed at normal exit, so every input
  // of one process reuses the same folder.
  static const Folder folder;
  return folder.Path();
}

Text WriteInputFile(const char* baseName, std::string_view bytes) {
  const std::filesystem::path path = InputFolder() / baseName;
  // Truncating means a shorter input leaves no bytes of a longer earlier one written under the
  // same name.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write the fuzz input");
  return path.string();
}
