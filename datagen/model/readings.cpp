// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/readings.h"

#include <algorithm>
#include <string_view>

#include "datagen/sources/source_text.h"

namespace {

// A linear search keeps readings in first-seen order and compares them byte for byte, so a
// kMandarin reading stays ahead of the same reading repeated by a later field.
void AddOnce(std::vector<std::string>& readings, std::string_view reading) {
  if (std::find(readings.begin(), readings.end(), reading) == readings.end()) {
    readings.emplace_back(reading);
  }
}

// Values such as "0445.030:hǎo 0448.030:hào" or "21028.010:hǎo,hào": dictionary places, a colon,
// then one or more readings.
void AddLocatedReadings(std::vector<std::string>& readings, std::string_view value) {
  for (std::string_view entry : SplitNonEmpty(value, ' ')) {
    // The last colon splits the dictionary place from the readings; an entry with no colon is
    // skipped rather than treated as an error.
    size_t colon = entry.rfind(':');
    if (colon == std::string_view::npos) continue;
    for (std::string_view reading : SplitNonEmpty(entry.substr(colon + 1), ',')) {
      AddOnce(readings, reading);
    }
  }
}

}  // namespace

std::vector<std::string> GatherReadings(const UnihanEntry& entry) {
  std::vector<std::string> readings;
  for (std::string_view reading : SplitNonEmpty(entry.mandarin, ' '))
    AddOnce(readings, reading);
  AddLocatedReadings(readings, entry.xhc1983);
  AddLocatedReadings(readings, entry.tghz2013);
  // kHanyuPinyin is read only when the three fields above gave no reading at all, whatever it may
  // list.
  if (readings.empty()) AddLocatedReadings(readings, entry.hanyuPinyin);
  return readings;
}
