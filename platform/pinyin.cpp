// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pinyin.h"

#include <algorithm>
#include <array>

#include "platform/gbk.h"
#include "platform/utf8.h"

namespace {

constexpr char32_t kUmlautU = U'ü';
constexpr char32_t kCircumflexE = U'ê';

struct MarkedLetter {
  char32_t marked;
  char32_t base;
  int tone;
};

// Each precomposed letter with its base and tone, read both ways; ê has entries only for tones 2
// and 4, m only for 2, and n for 2 to 4, so MarkTone writes the other tones of these with a
// combining mark.
constexpr MarkedLetter kMarkedLetters[] = {
    {U'ā', U'a', 1}, {U'á', U'a', 2}, {U'ǎ', U'a', 3}, {U'à', U'a', 4}, {U'ē', U'e', 1},
    {U'é', U'e', 2}, {U'ě', U'e', 3}, {U'è', U'e', 4}, {U'ī', U'i', 1}, {U'í', U'i', 2},
    {U'ǐ', U'i', 3}, {U'ì', U'i', 4}, {U'ō', U'o', 1}, {U'ó', U'o', 2}, {U'ǒ', U'o', 3},
    {U'ò', U'o', 4}, {U'ū', U'u', 1}, {U'ú', U'u', 2}, {U'ǔ', U'u', 3}, {U'ù', U'u', 4},
    {U'ǖ', U'ü', 1}, {U'ǘ', U'ü', 2}, {U'ǚ', U'ü', 3}, {U'ǜ', U'ü', 4}, {U'ế', U'ê', 2},
    {U'ề', U'ê', 4}, {U'ḿ', U'm', 2}, {U'ń', U'n', 2}, {U'ň', U'n', 3}, {U'ǹ', U'n', 4},
};

// Combining marks: the four tones, and the circumflex that makes e into ê.
constexpr std::array<char32_t, 4> kToneMarks = {0x0304, 0x0301, 0x030C, 0x0300};
constexpr char32_t kCombiningCircumflex = 0x0302;

// GBK proper has no code for these two; the codec writes them at A8BC and A8BF only because it
// follows GB18030 there, and a GBK reader shows those codes as private-use characters.
constexpr std::u32string_view kLettersGbkLacks = U"ḿǹ";

// Counts ü and ê as vowels, so the last-vowel rule in MarkPosition can land on them.
bool IsVowel(char32_t letter) {
  return letter == U'a' || letter == U'e' || letter == U'i' || letter == U'o' || letter == U'u' ||
         letter == kUmlautU || letter == kCircumflexE;
}

bool IsPinyinLetter(char32_t letter) {
  return (letter >= U'a' && letter <= U'z') || letter == kUmlautU || letter == kCircumflexE;
}

std::optional<Syllable> Validated(Syllable syllable) {
  // Rejects a syllable with no letters, with more than six, or with any letter outside a to z, ü
  // and ê, such as a capital or a digit.
  if (syllable.letters.empty() || syllable.letters.size() > 6) return std::nullopt;
  for (char32_t letter : syllable.letters) {
    if (!IsPinyinLetter(letter)) return std::nullopt;
  }
  return syllable;
}

// Where the tone mark goes, as an index into the letters.
size_t MarkPosition(const std::u32string& letters) {
  // Each of a, e and ê is sought across the whole syllable before the next: "guai" gives a at 2,
  // "gou" gives o at 1, "liu" gives u at 2, and "ng" gives n at 0.
  for (char32_t first : {U'a', U'e', kCircumflexE}) {
    size_t at = letters.find(first);
    if (at != std::u32string::npos) return at;
  }
  size_t ou = letters.find(U"ou");
  if (ou != std::u32string::npos) return ou;
  // Counts down from the end and stops after index 0 without the unsigned index wrapping.
  for (size_t i = letters.size(); i-- > 0;) {
    if (IsVowel(letters[i])) return i;
  }
  size_t nasal = letters.find_first_of(U"mn");
  return nasal == std::u32string::npos ? 0 : nasal;
}

}  // namespace

std::optional<Syllable> ParseMarkedSyllable(std::string_view utf8) {
  std::optional<std::u32string> codePoints = DecodeUtf8(utf8);
  if (!codePoints) return std::nullopt;
  Syllable syllable;
  bool toned = false;
  // Only the first tone counts: a second one, whether precomposed or combining, fails the parse.
  auto setTone = [&](int tone) {
    if (toned) return false;
    syllable.tone = tone;
    toned = true;
    return true;
  };
  for (char32_t cp : *codePoints) {
    bool known = false;
    for (const MarkedLetter& letter : kMarkedLetters) {
      if (letter.marked == cp) {
        if (!setTone(letter.tone)) return std::nullopt;
        syllable.letters += letter.base;
        known = true;
        break;
      }
    }
    if (known) continue;
    // Accepted only right after e, which it turns into ê; e, U+0302, U+0304 gives ê with tone 1.
    if (cp == kCombiningCircumflex) {
      if (syllable.letters.empty() || syllable.letters.back() != U'e') return std::nullopt;
      syllable.letters.back() = kCircumflexE;
      continue;
    }
    // A combining tone mark's index in kToneMarks plus one is its tone, and the mark must follow a
    // letter; with no mark at all the tone stays 5.
    size_t mark = std::find(kToneMarks.begin(), kToneMarks.end(), cp) - kToneMarks.begin();
    if (mark < kToneMarks.size()) {
      if (syllable.letters.empty() || !setTone(static_cast<int>(mark) + 1)) return std::nullopt;
      continue;
    }
    syllable.letters += cp;
  }
  return Validated(std::move(syllable));
}

std::optional<Syllable> ParseNumberedSyllable(std::string_view ascii) {
  // At least one character must come before the tone digit; "0" and "5" both give the neutral tone
  // 5.
  if (ascii.size() < 2 || ascii.back() < '0' || ascii.back() > '5') return std::nullopt;
  Syllable syllable;
  syllable.tone = ascii.back() == '0' ? 5 : ascii.back() - '0';
  std::string_view letters = ascii.substr(0, ascii.size() - 1);
  for (size_t i = 0; i < letters.size(); ++i) {
    char c = letters[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // A colon counts only right after u, so "lu:4" gives lü; a colon anywhere else fails in the
    // last branch.
    if (c == 'u' && i + 1 < letters.size() && letters[i + 1] == ':') {
      syllable.letters += kUmlautU;
      ++i;
    } else if (c == 'v') {
      syllable.letters += kUmlautU;
    } else if (c >= 'a' && c <= 'z') {
      syllable.letters += static_cast<char32_t>(c);
    } else {
      return std::nullopt;
    }
  }
  return Validated(std::move(syllable));
}

std::string MarkTone(const Syllable& syllable) {
  std::u32string letters = syllable.letters;
  // The neutral tone gets no mark. ê with tone 1 has no precomposed letter, so the combining mark
  // is inserted after it.
  if (syllable.tone >= 1 && syllable.tone <= 4) {
    size_t at = MarkPosition(letters);
    bool precomposed = false;
    for (const MarkedLetter& letter : kMarkedLetters) {
      if (letter.base == letters[at] && letter.tone == syllable.tone) {
        letters[at] = letter.marked;
        precomposed = true;
        break;
      }
    }
    if (!precomposed) letters.insert(at + 1, 1, kToneMarks[syllable.tone - 1]);
  }
  return EncodeUtf8(letters);
}

Text SyllableToGbk(const Syllable& syllable, bool& rewritten) {
  std::string marked = MarkTone(syllable);
  std::optional<Text> gbk = Utf8ToGbk(marked);
  // Rewritten when the codec cannot write the marked form or the form holds ḿ or ǹ: tone 2 on "m"
  // gives "ḿ" and so "m2".
  if (gbk && DecodeUtf8(marked)->find_first_of(kLettersGbkLacks) == std::u32string::npos) {
    rewritten = false;
    return *gbk;
  }
  rewritten = true;
  Text numbered = Gbk(EncodeUtf8(syllable.letters));
  // A neutral-tone syllable gets no digit, so it is written as its bare letters.
  if (syllable.tone >= 1 && syllable.tone <= 4) numbered += static_cast<char>('0' + syllable.tone);
  return numbered;
}

// Tones play no part. Writing ü as u plus byte 1 puts "lü" after "lu" and before "lua", since byte
// 1 sorts below every letter.
std::string SyllableSortKey(const Syllable& syllable) {
  std::string key;
  for (char32_t letter : syllable.letters) {
    if (letter == kUmlautU) {
      key += "u\x01";
    } else if (letter == kCircumflexE) {
      key += "e\x01";
    } else {
      key += static_cast<char>(letter);
    }
  }
  return key;
}
