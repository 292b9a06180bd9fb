// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadCharacterStrokes on the input as a stroke file, for a character its first index entry may
// name and for a few fixed ones.
#include "fuzz_support.h"
#include "strokes/stroke_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  const Text name = WriteInputFile("veskbx.dat", AsText(data, size));
  std::vector<Text> characters = {"\xB0\xA1", "\xBA\xC3", "\xFE\xFE"};
  if (size >= 10) characters.push_back(Text(AsText(data + 8, 2)));
  for (const Text& character : characters) {
    RunExpectingOnlyPlatformErrors([&] { ReadCharacterStrokes(name, character); });
  }
  return 0;
}
