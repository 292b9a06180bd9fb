// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseHanziWriterCharacter on the input as one character file of the stroke package.
#include "datagen/datagen_error.h"
#include "datagen/sources/hanzi_writer_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  try {
    ParseHanziWriterCharacter(AsText(data, size), "x.json");
  } catch (const DatagenError&) {
    // A damaged file may fail with a message; anything else escapes and counts as a finding.
  }
  return 0;
}
