// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The median file's reader on the input, from the file as the pad reads it; when it reads, the
// recognizer is made of it and recognizes a few drawings, and must offer each character at most
// once and no more candidates than asked for or than it knows.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "fuzz_support.h"
#include "handwriting/recognizer.h"
#include "strokes/median_file.h"

namespace {

const Drawing kDrawings[] = {
    {{{100, 500}, {900, 500}}, {{500, 100}, {500, 900}}},  // a cross
    {{{3, 3}}},                                            // a tap
    {{{7, 7}, {7, 7}}, {{7, 7}}},                          // ink without length
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  const Text name = WriteInputFile("vesksx.dat", AsText(data, size));
  RunExpectingOnlyPlatformErrors([&] {
    const MedianSet medians = ReadMedianFile(name);
    const Recognizer recognizer(medians);
    for (const Drawing& drawing : kDrawings) {
      const std::vector<Candidate> candidates = recognizer.Recognize(drawing, 20);
      std::set<char32_t> offered;
      for (const Candidate& candidate : candidates) offered.insert(candidate.character);
      if (candidates.size() > std::min<size_t>(20, medians.Count()) ||
          offered.size() != candidates.size()) {
        std::abort();
      }
    }
  });
  return 0;
}
