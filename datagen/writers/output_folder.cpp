// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/output_folder.h"

#include <fstream>

#include "datagen/datagen_error.h"

namespace fs = std::filesystem;

void WriteDataFolder(const fs::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& files) {
  // The staging folder is the folder's path with ".partial" appended, so "data" becomes
  // "data.partial" beside it.
  fs::path staging = folder;
  staging += ".partial";
  std::error_code error;
  // This clears what an earlier failed run left. The error is ignored because a missing folder is
  // fine.
  fs::remove_all(staging, error);
  // create_directories also returns false when the folder already exists, so only a set error
  // counts as failure.
  if (!fs::create_directories(staging, error) && error) {
    throw DatagenError("cannot create " + staging.string() + ": " + error.message());
  }
  for (const auto& [name, bytes] : files) {
    std::ofstream out(staging / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes first, so a failed flush shows in the stream state checked next.
    out.close();
    if (!out) throw DatagenError("cannot write " + (staging / name).string());
  }
  fs::create_directories(folder, error);
  if (error) throw DatagenError("cannot create " + folder.string() + ": " + error.message());
  for (const auto& [name, bytes] : files) {
    // The files are moved one by one, and each replaces any file of the same name in the folder.
    fs::rename(staging / name, folder / name, error);
    if (error) throw DatagenError("cannot move " + name + " into " + folder.string());
  }
  // The error is ignored: every file has been moved out by now.
  fs::remove_all(staging, error);
}
