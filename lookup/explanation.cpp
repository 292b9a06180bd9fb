// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation of a character: its entry in the explanation file, copied into the text pane.
#include "form/form1.h"
#include "lookup/explanation_file.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

// The pane takes at most this many lines of one entry, its heading line included.
constexpr int kEntryLineAllowance = 1000;

}  // namespace

// The file is read from its beginning on every request, and every line that is the character
// alone starts a copy: entries are not tracked, so a later heading of the same character adds
// its lines below the first.
void TForm1::ShowExplanation(const Text& character) {
  if (!FileExists(kExplanationFile)) return;
  memo1.Clear();
  TextFile file(kExplanationFile);
  do {
    std::string_view line = file.ReadLine();
    if (line != character) continue;
    for (int allowance = kEntryLineAllowance; allowance > 0; --allowance) {
      memo1.Append(line);
      line = file.ReadLine();
      if (line == kEntryEnd) return;
    }
    // The allowance is used up: the line read last is dropped and the scan goes on.
  } while (!file.Eof());
}
