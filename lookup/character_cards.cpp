// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/character_cards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "lookup/explanation_file.h"
#include "lookup/look_up_query.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/text_file.h"
#include "tables/text_helpers.h"

namespace {

const Text kDefinition = Gbk("字义：");
const Text kReadingOpen = Gbk("〔");
const Text kReadingClose = Gbk("〕");
// An entry gives its meaning within this many lines of its heading.
constexpr int kEntryLineAllowance = 1000;

std::string_view FirstField(std::string_view record) {
  return record.substr(0, record.find(','));
}

// A reading as the database writes it, with its tone mark in UTF-8: the database writes the
// letters GBK lacks with a tone digit instead ("ê2").
std::string MarkedReading(const Text& reading) {
  const std::optional<PinyinQuery> pinyin = ParsePinyinQuery(reading);
  return pinyin ? MarkTone(pinyin->syllable) : GbkToUtf8(reading);
}

std::string CodePointOf(const Text& character) {
  const std::optional<char32_t> codePoint = GbkToChar(character);
  if (!codePoint) return {};
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(*codePoint));
  return text;
}

// The short meanings of the characters the file has an entry for, read in one pass.
std::unordered_map<Text, Text> ShortMeanings(const std::unordered_map<Text, size_t>& wanted) {
  std::unordered_map<Text, Text> meanings;
  if (!FileExists(kExplanationFile)) return meanings;
  TextFile file(kExplanationFile);
  Text heading;
  while (!file.Eof() && meanings.size() < wanted.size()) {
    file.ReadLine(heading);
    if (!wanted.contains(heading) || meanings.contains(heading)) continue;
    Text meaning;
    for (int allowance = kEntryLineAllowance; allowance > 0 && !file.Eof(); --allowance) {
      const std::string_view line = file.ReadLine();
      if (line == kEntryEnd) break;
      if (line.starts_with(kDefinition)) {
        meaning = ShortMeaning(line);
        break;
      }
      if (meaning.empty()) meaning = ShortMeaning(line);
    }
    if (!meaning.empty()) meanings.emplace(heading, std::move(meaning));
  }
  return meanings;
}

// Where a card stands by its first reading: its letters as a dictionary orders them, then its
// tone; a card without a reading after all others.
struct ReadingKey {
  bool none = true;
  std::string letters;
  int tone = 0;
  auto operator<=>(const ReadingKey&) const = default;
};

ReadingKey ReadingKeyOf(const CharacterCard& card) {
  const std::optional<Syllable> syllable =
      ParseMarkedSyllable(card.pinyin.substr(0, card.pinyin.find(',')));
  if (!syllable) return {};
  return {false, SyllableSortKey(*syllable), syllable->tone};
}

// A card without a stroke count after all others.
int StrokesKeyOf(const CharacterCard& card) {
  int strokes = 0;
  const char* end = card.strokes.data() + card.strokes.size();
  const auto [stop, error] = std::from_chars(card.strokes.data(), end, strokes);
  return error == std::errc() && stop == end ? strokes : std::numeric_limits<int>::max();
}

}  // namespace

void SortCards(std::vector<CharacterCard>& cards, CardOrder order) {
  if (order == CardOrder::kKept) return;
  // Each card's keys and, last, its place, so that equals keep their order.
  using Key = std::tuple<ReadingKey, int, size_t>;
  std::vector<Key> keys;
  for (size_t i = 0; i < cards.size(); ++i) {
    keys.emplace_back(ReadingKeyOf(cards[i]), StrokesKeyOf(cards[i]), i);
  }
  if (order == CardOrder::kByStrokes) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      return std::tie(std::get<1>(a), std::get<0>(a), std::get<2>(a)) <
             std::tie(std::get<1>(b), std::get<0>(b), std::get<2>(b));
    });
  } else {
    std::sort(keys.begin(), keys.end());
  }
  std::vector<CharacterCard> sorted;
  sorted.reserve(cards.size());
  for (const Key& key : keys)
    sorted.push_back(std::move(cards[std::get<2>(key)]));
  cards = std::move(sorted);
}

std::string_view ShortMeaning(std::string_view line) {
  if (line.starts_with(kDefinition)) {
    line.remove_prefix(kDefinition.size());
  } else if (line.starts_with(kReadingOpen) && line.find(kReadingClose) != std::string_view::npos) {
    line.remove_prefix(line.find(kReadingClose) + kReadingClose.size());
  } else {
    return {};
  }
  line = line.substr(0, line.find(';'));
  while (line.ends_with(' '))
    line.remove_suffix(1);
  while (line.starts_with(' '))
    line.remove_prefix(1);
  return line;
}

std::vector<CharacterCard> CharacterCards(const StringList& database,
                                          std::span<const Text> characters) {
  std::unordered_map<Text, size_t> index;
  std::vector<CharacterCard> cards;
  for (const Text& character : characters) {
    index.emplace(character, cards.size());
    CharacterCard& card = cards.emplace_back();
    card.character = GbkToUtf8(character);
    card.codePoint = CodePointOf(character);
  }
  for (int i = 2; i < database.Count(); ++i) {
    const auto found = index.find(Text(FirstField(database[i])));
    if (found == index.end()) continue;
    std::array<Text, 5> fields;
    int count = 0;
    SplitFields(database[i], ',', fields, count);
    CharacterCard& card = cards[found->second];
    // The first record gives the stroke count and the radical; every record a reading.
    if (card.strokes.empty()) {
      card.strokes = GbkToUtf8(fields[2]);
      card.radical = GbkToUtf8(fields[3]);
    }
    if (fields[1].empty()) continue;
    if (!card.pinyin.empty()) card.pinyin += ", ";
    card.pinyin += MarkedReading(fields[1]);
  }
  for (const auto& [character, meaning] : ShortMeanings(index)) {
    cards[index.at(character)].meaning = GbkToUtf8(meaning);
  }
  return cards;
}

std::unordered_set<Text> CharactersWithRecords(const StringList& database,
                                               std::span<const Text> characters) {
  const std::unordered_set<Text> wanted(characters.begin(), characters.end());
  std::unordered_set<Text> found;
  for (int i = 2; i < database.Count(); ++i) {
    Text character(FirstField(database[i]));
    if (wanted.contains(character)) found.insert(std::move(character));
  }
  return found;
}
