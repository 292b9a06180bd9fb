// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/dictionary_facts.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "platform/files.h"
#include "strokes/stroke_file.h"
#include "tables/text_helpers.h"

namespace {

using Fields = std::array<Text, 5>;

// The components field is the last of the five split fields.
constexpr int kComponentsField = 4;

// Runs `visit` on the fields of every record of the database.
template <class Visit>
void ForEachRecord(const StringList& database, Visit visit) {
  Fields fields;
  // Records are taken from the list's third line on; the first two are skipped.
  for (int i = 2; i < database.Count(); ++i) {
    int count = 0;
    SplitFields(database[i], ',', fields, count);
    visit(fields);
  }
}

}  // namespace

std::vector<Listing> LargestListings(const StringList& database, IndexField field, int count) {
  std::map<Text, int> counts;
  std::vector<Text> inFileOrder;
  ForEachRecord(database, [&](const Fields& fields) {
    const Text& value = fields[static_cast<int>(field)];
    // A value's first sighting is when its count was 0 before the increment, so inFileOrder holds
    // each distinct value once, in file order.
    if (counts[value]++ == 0) inFileOrder.push_back(value);
  });
  std::vector<Listing> listings;
  for (const Text& value : inFileOrder) listings.push_back({value, counts[value]});
  // The stable sort keeps file order among equal counts, which settles the tie rule.
  std::stable_sort(listings.begin(), listings.end(),
                   [](const Listing& a, const Listing& b) { return a.records > b.records; });
  listings.resize(std::min<size_t>(listings.size(), count));
  return listings;
}

std::vector<Text> MostCommonComponents(const StringList& database, int count) {
  std::map<Text, int> records;
  ForEachRecord(database, [&](const Fields& fields) {
    const Text& components = fields[kComponentsField];
    std::set<Text> held;
    // Two-byte pieces from the field's start; an odd last byte is dropped, and the set counts
    // "ABAB" as one record holding "AB".
    for (size_t k = 0; k + 1 < components.size(); k += 2) held.insert(components.substr(k, 2));
    for (const Text& component : held) ++records[component];
  });
  std::vector<std::pair<int, Text>> ranked;
  // Negating the count lets an ascending sort put the most held first, and ties by the lower
  // component text.
  for (const auto& [component, held] : records) ranked.emplace_back(-held, component);
  std::sort(ranked.begin(), ranked.end());
  std::vector<Text> components;
  for (int k = 0; k < count && k < static_cast<int>(ranked.size()); ++k) {
    components.push_back(ranked[k].second);
  }
  return components;
}

Text LastExplainedCharacter(const Text& fileName) {
  StringList lines;
  lines.SetText(ReadWholeFile(fileName));
  int end = lines.Count() - 1;
  while (end >= 0 && lines[end] != "^") --end;
  int heading = end - 1;
  while (heading >= 0 && lines[heading] != "^") --heading;
  // With lines "^", "X", "...", "^" at the end, this gives "X"; with no "^" line it gives an empty
  // Text, and with just one it gives the first line.
  return heading + 1 < end ? Text(lines[heading + 1]) : Text();
}

std::vector<Text> LargestStrokeRecords(const Text& strokeFileName, int count) {
  ReadOnlyFile file(strokeFileName);
  // The reader seeks to each requested offset and then reads exactly the asked size into the
  // buffer.
  const StrokeFile strokes([&file](uint64_t offset, void* buffer, size_t size) {
    file.Seek(static_cast<long long>(offset));
    file.ReadExactly(buffer, size);
  });
  std::vector<StrokeIndexEntry> entries;
  for (uint32_t k = 0; k < strokes.Count(); ++k) entries.push_back(strokes.Entry(k));
  // A count above the number of entries is cut down to it.
  const auto last = entries.begin() + std::min<ptrdiff_t>(count, std::ssize(entries));
  std::partial_sort(entries.begin(), last, entries.end(),
                    [](const StrokeIndexEntry& a, const StrokeIndexEntry& b) {
                      return a.length > b.length;
                    });
  std::vector<Text> characters;
  for (auto it = entries.begin(); it != last; ++it)
    characters.push_back({static_cast<char>(it->code >> 8), static_cast<char>(it->code & 0xFF)});
  return characters;
}

Text LargestStrokeRecord(const Text& strokeFileName) {
  // With no records in the stroke file, at(0) throws std::out_of_range.
  return LargestStrokeRecords(strokeFileName, 1).at(0);
}
