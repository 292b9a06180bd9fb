// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scrambled file read and loaded into a string list, as at start-up. The first byte is the
// modulus as a signed byte: every shift distance, negative ones and the division by zero.
#include "fuzz_support.h"
#include "platform/string_list.h"
#include "tables/scrambled_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || TooLarge(size)) return 0;
  const int modulus = static_cast<int8_t>(data[0]);
  const Text name = WriteInputFile("veskjnm.mwt", AsText(data + 1, size - 1));
  RunExpectingOnlyPlatformErrors([&] {
    Text text;
    ReadScrambledFile(name, modulus, text);
    MemoryStream stream;
    StringToStream(text, stream);
    StringList lines;
    lines.LoadFromStream(stream);
  });
  return 0;
}
