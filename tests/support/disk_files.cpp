// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/disk_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

// When the file cannot be opened, the buffer copy inserts nothing, so the result is an empty
// string rather than an exception.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Truncation replaces any earlier contents; the single stream check after the write catches both a
// failed open and a failed write.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file " + file.string());
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // The directory iteration order is unspecified, so the names are sorted afterwards to make two
  // listings comparable; each entry gives only its file name, not its path.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
