// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LinesToGrid on the lines of the input after its first byte, the kind letter.
#include "fuzz_support.h"
#include "platform/string_list.h"
#include "tables/table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || TooLarge(size)) return 0;
  StringList lines;
  lines.SetText(AsText(data + 1, size - 1));
  RunExpectingOnlyPlatformErrors([&] {
    Grid grid = MainGrid();
    LinesToGrid(static_cast<char>(data[0]), lines, grid);
  });
  return 0;
}
