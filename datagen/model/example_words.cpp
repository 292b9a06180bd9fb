// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/example_words.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_set>

#include "platform/gbk.h"
#include "platform/pinyin.h"
#include "platform/utf8.h"

namespace {

// Measured in code points of the simplified form.
constexpr size_t kMaxWordLength = 4;

// Glosses that only point elsewhere teach nothing as an example.
bool IsCrossReference(const std::string& gloss) {
  // Matched only at the start of the gloss given, which IsUsableWord takes as the first one.
  for (std::string_view prefix : {"variant of", "old variant of", "see ", "used in", "surname",
                                  "abbr. for", "erhua variant", "Japanese variant"}) {
    if (gloss.starts_with(prefix)) return true;
  }
  return false;
}

bool IsUsableWord(const CedictEntry& entry) {
  size_t length = entry.simplified.size();
  // Needing one syllable per character keeps the pinyin aligned with the word.
  return length >= 2 && length <= kMaxWordLength && entry.syllables.size() == length &&
         !IsProperName(entry) && !IsCrossReference(entry.glosses.front());
}

// The form in which a word illustrates the character: simplified where it holds the character
// there, traditional otherwise.
const std::u32string& FormFor(const CedictEntry& entry, char32_t character) {
  return entry.simplified.find(character) != std::u32string::npos ? entry.simplified
                                                                  : entry.traditional;
}

}  // namespace

bool IsVulgar(const CedictEntry& entry) {
  for (const std::string& gloss : entry.glosses) {
    // Case-sensitive substring match anywhere in any gloss of the entry.
    for (std::string_view mark : {"(vulgar)", "(offensive)", "offensive when", "(derog.)",
                                  "fuck", "cunt", "shit", "bitch", "asshole"}) {
      if (gloss.find(mark) != std::string::npos) return true;
    }
  }
  return false;
}

bool IsProperName(const CedictEntry& entry) {
  return !entry.syllables.empty() && entry.syllables.front()[0] >= 'A' &&
         entry.syllables.front()[0] <= 'Z';
}

Text EntryPinyin(const CedictEntry& entry) {
  Text pinyin;
  for (const std::string& written : entry.syllables) {
    std::optional<Syllable> syllable = ParseNumberedSyllable(written);
    // One unreadable syllable empties the whole result, and For then drops the word.
    if (!syllable) return Text();
    bool rewritten = false;
    if (!pinyin.empty()) pinyin += ' ';
    pinyin += SyllableToGbk(*syllable, rewritten);
  }
  return pinyin;
}

ExampleWords::ExampleWords(const Cedict& cedict, const WordFrequencies& frequencies)
    : frequencies_(frequencies) {
  for (const CedictEntry& entry : cedict.entries) {
    // A single-character entry is indexed under both its simplified and traditional character, so
    // a lookup in either script finds it.
    if (entry.simplified.size() == 1) {
      if (IsProperName(entry)) continue;
      singles_[entry.simplified[0]].push_back(&entry);
      if (entry.traditional != entry.simplified) singles_[entry.traditional[0]].push_back(&entry);
      continue;
    }
    if (!IsUsableWord(entry)) continue;
    for (const std::u32string* form : {&entry.simplified, &entry.traditional}) {
      // Counts only proper substrings of two characters or more, so a word never counts toward
      // itself: a four-character ABCD adds one each to AB, BC, CD, ABC and BCD.
      for (size_t length = 2; length < form->size(); ++length) {
        for (size_t start = 0; start + length <= form->size(); ++start) {
          ++containedIn_[form->substr(start, length)];
        }
      }
      // Identical forms are counted once, not twice.
      if (entry.traditional == entry.simplified) break;
    }
    // A set, so a character repeated in the word or shared by both forms lists the entry once and
    // wordCount_ counts entries, not occurrences.
    std::unordered_set<char32_t> characters(entry.simplified.begin(), entry.simplified.end());
    characters.insert(entry.traditional.begin(), entry.traditional.end());
    for (char32_t character : characters) {
      words_[character].push_back(&entry);
      ++wordCount_[character];
    }
  }
}

std::vector<const CedictEntry*> ExampleWords::SingleCharacterEntries(char32_t character) const {
  auto it = singles_.find(character);
  // Returns a copy; an unknown character gives an empty list.
  return it == singles_.end() ? std::vector<const CedictEntry*>() : it->second;
}

std::vector<ExampleWord> ExampleWords::For(char32_t character, size_t limit) const {
  auto it = words_.find(character);
  if (it == words_.end()) return {};

  // The smallest word count among the word's other characters, so 好人 for 好 scores by 人; a word
  // made only of the character itself (谢谢) stays at the int maximum.
  auto commonness = [&](const CedictEntry* entry) {
    int least = std::numeric_limits<int>::max();
    for (char32_t other : FormFor(*entry, character)) {
      if (other == character) continue;
      auto count = wordCount_.find(other);
      least = std::min(least, count == wordCount_.end() ? 0 : count->second);
    }
    return least;
  };
  auto containedIn = [&](const std::u32string& form) {
    auto count = containedIn_.find(form);
    return count == containedIn_.end() ? 0 : count->second;
  };
  auto frequency = [&](const CedictEntry* entry) {
    auto count = frequencies_.find(entry->simplified);
    return count == frequencies_.end() ? 0L : count->second;
  };
  struct Candidate {
    // Compared element by element, with counts negated so that larger counts sort first:
    // non-vulgar, then higher frequency, two characters, gloss not opening with "(", then more
    // containing words, then greater commonness.
    std::tuple<bool, long, bool, bool, int, int> rank;  // smaller is better
    const CedictEntry* entry;
  };
  std::vector<Candidate> ranked;
  for (const CedictEntry* entry : it->second) {
    const std::u32string& form = FormFor(*entry, character);
    ranked.push_back({{IsVulgar(*entry), -frequency(entry), form.size() != 2,
                       entry->glosses.front().starts_with('('), -containedIn(form),
                       -commonness(entry)},
                      entry});
  }
  // Stable, so ties keep CC-CEDICT's order, in which the constructor filled words_.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });

  std::vector<ExampleWord> chosen;
  std::unordered_set<Text> seen;
  for (const auto& [rank, entry] : ranked) {
    if (chosen.size() >= limit) break;
    std::optional<Text> word = Utf8ToGbk(EncodeUtf8(FormFor(*entry, character)));
    Text pinyin = EntryPinyin(*entry);
    // Skips words GBK cannot write, words whose pinyin failed, and a second entry whose GBK form
    // was already chosen (same word, another reading); a limit of 0 returns nothing.
    if (!word || pinyin.empty() || !seen.insert(*word).second) continue;
    chosen.push_back({*word, pinyin, entry, IsVulgar(*entry)});
  }
  return chosen;
}
