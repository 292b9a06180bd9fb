// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzed_data_folder.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

#include "fuzz_support.h"
#include "platform/files.h"
#include "support/small_dictionary.h"

namespace {

// An input without bytes left gives the whole small dictionary.
enum class FileKind { kValid, kAbsent, kCut, kArbitrary, kFolder, kMaxValue = kFolder };

// Room for every kind of damage; larger files only cost time.
constexpr size_t kMaxArbitraryBytes = 1024;

// Writes `bytes` as the whole file; a file that did not open or write throws a runtime_error
// rather than being taken for one written.
void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write a data file");
}

}  // namespace

// The working directory is saved before anything changes it, so the destructor can return to it.
FuzzedDataFolder::FuzzedDataFolder(FuzzedDataProvider& input)
    : previous_(std::filesystem::current_path()) {
  const std::filesystem::path& folder = InputFolder();
  // Each input starts from an empty folder; remove_all is needed because an earlier input's
  // kFolder choice may have left a directory.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
  for (const DataFile& file : SmallDictionaryFiles()) {
    const std::filesystem::path path = folder / DiskPath(file.name);
    // One kind is drawn per file, in the order SmallDictionaryFiles gives them; once the input is
    // used up, ConsumeEnum yields the first value, kValid.
    switch (input.ConsumeEnum<FileKind>()) {
      case FileKind::kValid:
        Write(path, file.bytes);
        break;
      case FileKind::kAbsent:
        break;
      case FileKind::kCut:
        // The kept length runs from 0, an empty file, to the full size, the file unchanged.
        Write(path, std::string_view(file.bytes)
                        .substr(0, input.ConsumeIntegralInRange<size_t>(0, file.bytes.size())));
        break;
      case FileKind::kArbitrary:
        Write(path, input.ConsumeRandomLengthString(kMaxArbitraryBytes));
        break;
      case FileKind::kFolder:
        // A directory under the file's name makes opening it as a file fail.
        std::filesystem::create_directory(path);
        break;
    }
  }
  // Changed only after every file is in place, since the dictionary opens its files by relative
  // name.
  std::filesystem::current_path(folder);
}

FuzzedDataFolder::~FuzzedDataFolder() {
  std::filesystem::current_path(previous_);
}
