// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadDbfTable on the input as a file.
#include "fuzz_support.h"
#include "tables/dbf_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  const Text name = WriteInputFile("input.dbf", AsText(data, size));
  RunExpectingOnlyPlatformErrors([&] {
    Grid grid = MainGrid();
    LoadDbfTable(name, grid);
  });
  return 0;
}
