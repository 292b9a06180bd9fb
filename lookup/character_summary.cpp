// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A character in brief, as a screen reader tells it along with a cell of the main grid. It is
// asked for cell by cell as the reader moves, so it reads only the records in memory, as the
// details panel does, and never the explanation file: a meaning would cost a scan of the file for
// every cell.
#include <algorithm>
#include <array>
#include <string_view>

#include "form/form1.h"
#include "tables/text_helpers.h"

std::optional<CharacterSummary> TForm1::SummaryOf(const Text& text) const {
  // A record's character is one two-byte character; the texts of numbers, codes and readings are
  // told apart without a scan.
  if (text.size() != 2 || static_cast<unsigned char>(text[0]) < 0x81) return std::nullopt;
  const Text recordStart = text + ",";
  std::optional<CharacterSummary> summary;
  std::array<std::string_view, 5> fields;
  for (int i = FirstRecordHolding(recordStart, true, 2); i < ListBox0.Count();
       i = FirstRecordHolding(recordStart, true, i + 1)) {
    int count = 0;
    SplitFields(ListBox0[i], ',', fields, count);
    if (!summary) summary = CharacterSummary{{}, Text(fields[2]), Text(fields[3])};
    if (!fields[1].empty() && std::find(summary->readings.begin(), summary->readings.end(),
                                        fields[1]) == summary->readings.end()) {
      summary->readings.emplace_back(fields[1]);
    }
  }
  return summary;
}
