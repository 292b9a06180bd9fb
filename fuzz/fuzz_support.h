// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share: the size cap, the file a reader is given, the grid it fills, and
// the rule that a bad input may raise a PlatformError and nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/platform_error.h"
#include "platform/text.h"
#include "tables/grid.h"

// Larger inputs are skipped, so that no run spends its time on a few huge tables.
inline bool TooLarge(size_t size) {
  return size > VESKORA_FUZZ_MAX_LEN;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of the process's own, made on first use and removed when the process exits normally.
const std::filesystem::path& InputFolder();

// Writes the input to a file named `baseName` in the input folder and returns the file's full
// name.
Text WriteInputFile(const char* baseName, std::string_view bytes);

// A grid with the main grid's counts, fixed column and two fixed rows.
inline Grid MainGrid() {
  return Grid(Grid::Design{.fixedRows = 2});
}

template <typename Action>
void RunExpectingOnlyPlatformErrors(Action action) {
  try {
    action();
  } catch (const PlatformError&) {
    // A bad input may fail with a message; anything else escapes and counts as a finding.
  }
}
