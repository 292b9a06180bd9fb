// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadTableFile on one format, chosen by the extension the build gives this target.
#include "fuzz_support.h"
#include "tables/table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  const Text name = WriteInputFile("input" VESKORA_FUZZ_EXTENSION, AsText(data, size));
  RunExpectingOnlyPlatformErrors([&] {
    Grid grid = MainGrid();
    LoadTableFile(name, grid);
  });
  return 0;
}
