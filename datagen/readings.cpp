/*
 * Gathers a character's Mandarin readings from its Unihan entry: kMandarin's space-separated
 * readings first, then the readings that kXHC1983 and kTGHZ2013 list after their dictionary
 * places, and kHanyuPinyin's only when none came. AddOnce keeps each reading once, in first-seen
 * order; SplitOn splits both the fields and the reading lists.
 */
#include "datagen/readings.h"

#include <algorithm>
#include <string_view>

namespace {

// Empty pieces are dropped, so "a  b" or ",a" yields only the non-empty pieces; the loop runs
// until start passes the end so the last piece is taken, and an empty text gives none.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

void AddOnce(std::vector<std::string>& readings, std::string_view reading) {
  if (std::find(readings.begin(), readings.end(), reading) == readings.end()) {
    readings.emplace_back(reading);
  }
}

// Values such as "0445.030:hǎo 0448.030:hào" or "21028.010:hǎo,hào": dictionary places, a colon,
// then one or more readings.
void AddLocatedReadings(std::vector<std::string>& readings, std::string_view value) {
  for (std::string_view entry : SplitOn(value, ' ')) {
    size_t colon = entry.rfind(':');
    if (colon == std::string_view::npos) continue;
    for (std::string_view reading : SplitOn(entry.substr(colon + 1), ',')) {
      AddOnce(readings, reading);
    }
  }
}

}  // namespace

std::vector<std::string> GatherReadings(const UnihanEntry& entry) {
  std::vector<std::string> readings;
  for (std::string_view reading : SplitOn(entry.mandarin, ' '))
    AddOnce(readings, reading);
  AddLocatedReadings(readings, entry.xhc1983);
  AddLocatedReadings(readings, entry.tghz2013);
  // The fallback is tested after all three trusted fields, so any one reading from them shuts
  // kHanyuPinyin out.
  if (readings.empty()) AddLocatedReadings(readings, entry.hanyuPinyin);
  return readings;
}
