// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/character_table.h"

#include <charconv>
#include <unordered_set>

#include "datagen/model/components.h"
#include "datagen/model/gbk_order.h"
#include "datagen/model/radical_forms.h"
#include "datagen/model/readings.h"
#include "datagen/model/side_forms.h"
#include "platform/gbk.h"

namespace {

// Unihan describes ideographs only, so an entry found for a GBK code is a hanzi.
std::optional<CharacterEntry> DescribedHanzi(uint16_t code, const Unihan& unihan,
                                             const UnihanEntry*& entry) {
  // The lead byte comes first in the text, the trail byte second.
  Text gbk{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  std::optional<char32_t> codePoint = GbkToChar(gbk);
  // A character with two codes is written with the lower one; the other is skipped.
  if (!codePoint || CharToGbk(*codePoint) != gbk) return std::nullopt;
  // `entry` is written even when it is null; the caller reads it only when a character comes back.
  entry = unihan.Find(*codePoint);
  if (entry == nullptr) return std::nullopt;
  CharacterEntry character;
  character.codePoint = *codePoint;
  character.gbk = gbk;
  character.gb2312Level = Gb2312Level(code);
  return character;
}

// Keeps the order that GatherReadings gives; readings that cannot be parsed are counted and
// skipped.
std::vector<Reading> ParseReadings(const UnihanEntry& entry, Coverage& coverage) {
  std::vector<Reading> readings;
  for (const std::string& marked : GatherReadings(entry)) {
    std::optional<Syllable> syllable = ParseMarkedSyllable(marked);
    if (!syllable) {
      ++coverage.readingsUnreadable;
      continue;
    }
    bool rewritten = false;
    Text value = SyllableToGbk(*syllable, rewritten);
    if (rewritten) ++coverage.readingsRewritten;
    // Two syllables that GBK writes the same way collapse into one reading, the first one met, so
    // each record value is unique per character.
    bool seen = false;
    for (const Reading& reading : readings)
      seen = seen || reading.value == value;
    if (!seen) readings.push_back({value, *syllable});
  }
  return readings;
}

// The radical of the first kRSUnicode value ("85" of "85.9", "149'" of "149'.4").
std::string FirstRadicalKey(const std::string& rsUnicode) {
  // "149'.4" stops at the dot and gives "149'"; with neither a dot nor a space, npos keeps the
  // whole value.
  size_t end = rsUnicode.find_first_of(". ");
  return rsUnicode.substr(0, end);
}

}  // namespace

// from_chars stops at the first non-digit, so "12 13" gives 12; anything unparsed, zero, negative
// or 100 and above gives 0.
int FirstStrokeCount(const std::string& totalStrokes) {
  int strokes = 0;
  auto [end, error] =
      std::from_chars(totalStrokes.data(), totalStrokes.data() + totalStrokes.size(), strokes);
  return error == std::errc() && strokes > 0 && strokes < 100 ? strokes : 0;
}

std::vector<CharacterEntry> BuildCharacterTable(const Unihan& unihan, const CjkRadicals& radicals,
                                                const DecompositionTable& decompositions,
                                                Coverage& coverage) {
  std::vector<CharacterEntry> table;
  // The table inherits this order: GB2312 level 1, then level 2, then the rest of GBK.
  for (uint16_t code : GbkCodesInDictionaryOrder()) {
    const UnihanEntry* entry = nullptr;
    std::optional<CharacterEntry> character = DescribedHanzi(code, unihan, entry);
    if (!character) continue;
    ++coverage.hanziDescribed;
    character->readings = ParseReadings(*entry, coverage);
    if (character->readings.empty()) {
      ++coverage.withoutReadings;
      continue;
    }
    std::string radicalKey = FirstRadicalKey(entry->rsUnicode);
    std::optional<char32_t> radical = radicals.Ideograph(radicalKey);
    character->strokes = FirstStrokeCount(entry->totalStrokes);
    character->radicalNumber = RadicalNumber(radicalKey);
    // The radical must resolve and be writable in GBK, and the stroke count must be known, or the
    // character is counted and left out.
    if (character->strokes == 0 || !radical || !CharToGbk(*radical)) {
      ++coverage.withoutStrokesOrRadical;
      continue;
    }
    character->radical = *radical;
    table.push_back(std::move(*character));
  }

  // Components are chosen only among characters that made it into the table, so this second pass
  // has to wait until the first has finished.
  std::unordered_set<char32_t> inDictionary;
  for (const CharacterEntry& character : table)
    inDictionary.insert(character.codePoint);
  auto isComponent = [&](char32_t codePoint) { return inDictionary.contains(codePoint); };
  for (CharacterEntry& character : table) {
    ComponentExpansion expansion =
        ExpandComponents(character.codePoint, decompositions, isComponent);
    character.components = std::move(expansion.components);
    coverage.componentsDropped += expansion.droppedParts;
    if (!character.components.empty()) ++coverage.charactersWithComponents;
    character.radical = ShownRadical(character.codePoint, character.radical,
                                     character.radicalNumber, character.components);
    std::u32string forms = FormsOfRadical(character.radicalNumber, radicals);
    // True when the character is itself a form of its radical, or when the decomposition walk
    // reached any form of it.
    character.radicalVisible = forms.find(character.codePoint) != std::u32string::npos ||
                               expansion.reached.find_first_of(forms) != std::u32string::npos;
    ++coverage.characters;
    // Each reading becomes one record.
    coverage.records += static_cast<int>(character.readings.size());
  }
  coverage.decompLinesRepaired = decompositions.LinesWithTrailingText();
  return table;
}
