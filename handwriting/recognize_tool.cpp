// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// recognize: the handwriting recognizer on the command line, for checks and measurements. It reads
// drawings from standard input, one a line (drawing_text.h), and writes for each a line of at most
// ten candidates, the likest first, separated by single spaces, in UTF-8. A line it cannot read
// gets an empty line and a message on standard error; it goes on with the next, and exits with 1
// at the end. The median file is read from the working directory, or from the folder --data names.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "handwriting/drawing_text.h"
#include "handwriting/recognizer.h"
#include "platform/platform_error.h"
#include "platform/utf8.h"
#include "strokes/median_file_format.h"

namespace {

constexpr size_t kCandidatesALine = 10;
constexpr const char* kUsage =
    "usage: recognize [--data DIR] < DRAWINGS\n"
    "  reads one drawing a line: strokes separated by ';', points by spaces, each point x,y\n"
    "  in whole units of a 1000 by 1000 box, y downwards; writes a line of candidates for each\n"
    "  --data  the folder holding vesksx.dat (the working directory when not given)\n";

// The median file's bytes, or a message on standard error and nothing.
std::optional<std::string> ReadMedianBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  if (file && bytes << file.rdbuf()) return bytes.str();
  std::fprintf(stderr, "recognize: cannot read %s\n", path.string().c_str());
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = ".";
  if (argc == 3 && std::string(argv[1]) == "--data") {
    folder = argv[2];
  } else if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::optional<std::string> bytes = ReadMedianBytes(folder / std::string(kMedianFileName));
  if (!bytes) return 2;
  std::optional<Recognizer> recognizer;
  try {
    recognizer.emplace(ParseMedianFile(*bytes));
  } catch (const PlatformError& error) {
    std::fprintf(stderr, "recognize: %s: %s\n", (folder / std::string(kMedianFileName)).c_str(),
                 error.what());
    return 2;
  }

  bool allRead = true;
  std::string line;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    const DrawingText parsed = ParseDrawingText(line);
    std::string candidates;
    if (parsed.error.empty()) {
      for (const Candidate& candidate : recognizer->Recognize(parsed.drawing, kCandidatesALine)) {
        if (!candidates.empty()) candidates += ' ';
        AppendUtf8(candidates, candidate.character);
      }
    } else {
      allRead = false;
      std::fprintf(stderr, "recognize: line %ld: %s\n", number, parsed.error.c_str());
    }
    std::cout << candidates << std::endl;
  }
  return allRead ? 0 : 1;
}
