// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/look_up_query.h"

#include <algorithm>
#include <string_view>

#include "platform/gbk.h"
#include "platform/utf8.h"

namespace {

const Text kIdeographicSpace = "\xA1\xA1";

// A byte of 0x81 or above starts a two-byte character only when another byte follows it. A lead
// byte at the very end stands alone.
bool IsTwoByteStart(const Text& text, size_t i) {
  return static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size();
}

// The text cut into its characters: two bytes from a lead byte on, one byte otherwise.
std::vector<std::string_view> Characters(const Text& text) {
  // The trail byte is not checked. For example, "a", a lead byte, any byte, then "b" cuts into
  // three characters: one byte, two bytes, one byte.
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    const size_t length = IsTwoByteStart(text, i) ? 2 : 1;
    characters.push_back(std::string_view(text).substr(i, length));
    i += length;
  }
  return characters;
}

bool IsBlank(std::string_view character) {
  return character == " " || character == "\t" || character == kIdeographicSpace;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hexadecimal digits alone, from one to `maxDigits` of them.
std::optional<unsigned> ParseHex(std::string_view text, size_t maxDigits) {
  // With at most 6 digits, the value stays within 0xFFFFFF, so it cannot overflow unsigned.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// The callers pass values no greater than 0xFF. Both bytes must pass the GBK range checks.
std::optional<Text> TwoByteCharacter(unsigned lead, unsigned trail) {
  if (!IsGbkLeadByte(static_cast<unsigned char>(lead)) ||
      !IsGbkTrailByte(static_cast<unsigned char>(trail))) {
    return std::nullopt;
  }
  return Text{static_cast<char>(lead), static_cast<char>(trail)};
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

// Blanks are trimmed as whole characters, so a two-byte blank goes as one unit. A text that is all
// blank gives an empty result.
Text TrimBlanks(const Text& text) {
  const std::vector<std::string_view> characters = Characters(text);
  auto first = std::find_if_not(characters.begin(), characters.end(), IsBlank);
  auto last = std::find_if_not(characters.rbegin(), characters.rend(), IsBlank);
  if (first == characters.end()) return {};
  const size_t begin = first->data() - text.data();
  const size_t end = last->data() - text.data() + last->size();
  return text.substr(begin, end - begin);
}

// The first one-byte character makes the whole result empty. Repeated characters are kept once, in
// first-seen order.
std::vector<Text> DistinctCharacters(const Text& text) {
  std::vector<Text> distinct;
  for (std::string_view character : Characters(text)) {
    if (character.size() != 2) return {};
    if (std::find(distinct.begin(), distinct.end(), character) == distinct.end()) {
      distinct.emplace_back(character);
    }
  }
  return distinct;
}

// Blanks are dropped. Two-byte characters that are not symbols go to the characters. One-byte
// characters and symbols are kept once each and joined, in order, into others.
CharactersOfText SplitCharacters(const Text& text) {
  std::vector<Text> chinese;
  std::vector<Text> others;
  for (std::string_view character : Characters(text)) {
    if (IsBlank(character)) continue;
    std::vector<Text>& kept =
        character.size() == 2 && !IsSymbol(Text(character)) ? chinese : others;
    if (std::find(kept.begin(), kept.end(), character) == kept.end()) kept.emplace_back(character);
  }
  CharactersOfText split{std::move(chinese), {}};
  for (const Text& other : others) split.others += other;
  return split;
}

// Only a two-byte character whose lead byte is from 0xA1 to 0xA9 counts as a symbol.
bool IsSymbol(const Text& character) {
  if (character.size() != 2) return false;
  const auto lead = static_cast<unsigned char>(character[0]);
  return lead >= 0xA1 && lead <= 0xA9;
}

// The forms are tried in order: a numbered syllable, then marked letters with a trailing tone
// digit, then a marked syllable with a tone. Bare letters and a syllable with ü or ê but no mark
// come back untoned.
std::optional<PinyinQuery> ParsePinyinQuery(const Text& text) {
  const std::string utf8 = LowerAscii(GbkToUtf8(text));
  if (std::optional<Syllable> numbered = ParseNumberedSyllable(utf8)) return {{*numbered, true}};
  // A tone digit after ü or ê, as the database writes the readings GBK has no marked letter for.
  if (utf8.size() > 1 && utf8.back() >= '0' && utf8.back() <= '5') {
    std::optional<Syllable> letters =
        ParseMarkedSyllable(std::string_view(utf8).substr(0, utf8.size() - 1));
    // The trailing digit is accepted only when the letters carry no mark. The digit 0 means the
    // neutral tone, 5.
    if (letters && letters->tone == 5) {
      letters->tone = utf8.back() == '0' ? 5 : utf8.back() - '0';
      return {{*letters, true}};
    }
  }
  // A syllable without a mark reads as the neutral tone; here it asks for every tone.
  const std::optional<Syllable> marked = ParseMarkedSyllable(utf8);
  if (marked && marked->tone != 5) return {{*marked, true}};
  // Letters alone, with v or u: for ü, as the numbered form reads them.
  if (std::optional<Syllable> plain = ParseNumberedSyllable(utf8 + "5")) return {{*plain, false}};
  if (marked) return {{*marked, false}};  // written with ü or ê itself
  return std::nullopt;
}

std::optional<int> ParseWholeNumber(const Text& text) {
  // At most nine digits keeps the value below 10^9, which fits in an int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<Text> CharacterOfCode(const Text& text) {
  std::string_view code = text;
  // From 1 to 6 hex digits, no greater than 0x10FFFF, are converted through UTF-8 into GBK. Only a
  // two-byte result is accepted.
  if (code.starts_with("U+") || code.starts_with("u+")) {
    const std::optional<unsigned> point = ParseHex(code.substr(2), 6);
    if (!point || *point > 0x10FFFF) return std::nullopt;
    const std::optional<Text> gbk = Utf8ToGbk(EncodeUtf8(static_cast<char32_t>(*point)));
    if (!gbk || gbk->size() != 2) return std::nullopt;
    return gbk;
  }
  // Four decimal digits give a zone and a position, each from 1 to 94, added to 0xA0. For example,
  // "1601" gives zone 16 and position 1, so the bytes are 0xB0 and 0xA1.
  if (code.size() == 4 && ParseWholeNumber(text)) {
    const int zone = (code[0] - '0') * 10 + (code[1] - '0');
    const int position = (code[2] - '0') * 10 + (code[3] - '0');
    if (zone < 1 || zone > 94 || position < 1 || position > 94) return std::nullopt;
    return TwoByteCharacter(0xA0 + zone, 0xA0 + position);
  }
  // Four decimal digits never reach this point, so "1601" is never read as hex here, but "$1601"
  // is. The high byte becomes the lead and the low byte the trail.
  if (code.starts_with("$")) {
    code.remove_prefix(1);
  } else if (code.starts_with("0x") || code.starts_with("0X")) {
    code.remove_prefix(2);
  }
  if (code.size() != 4) return std::nullopt;
  const std::optional<unsigned> value = ParseHex(code, 4);
  if (!value) return std::nullopt;
  return TwoByteCharacter(*value >> 8, *value & 0xFF);
}
