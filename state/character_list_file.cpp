// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/character_list_file.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "platform/gbk.h"
#include "platform/utf8.h"

namespace {

// The line that closes a list; a file whose lines run out before it counts as cut.
constexpr std::string_view kEndLine = "end";
// Skipped at the start, so the first line can still match the list's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view NameOf(ListKind kind) {
  return kind == ListKind::kFavourites ? "veskora-favourites" : "veskora-history";
}

std::string_view NoteOf(ListKind kind) {
  return kind == ListKind::kFavourites ? "# Veskora's favourites, in the user's order: a "
                                         "character, a tab and the day it was\n"
                                         "# added. The last line is \"end\".\n"
                                       : "# The characters Veskora looked up, newest first: a "
                                         "character, a tab and the day it\n"
                                         "# was last looked up. The last line is \"end\".\n";
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Gives -1 unless from_chars reads the whole text; callers pass checked digits, six at most, which
// fit.
int NumberOf(std::string_view digits) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

// YYYY-MM-DD with a month and a day that can be.
bool IsDay(std::string_view day) {
  // Ten bytes with dashes at offsets 4 and 7; anything after the day, even a space, fails the size
  // check.
  if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
  const std::string_view year = day.substr(0, 4), month = day.substr(5, 2), date = day.substr(8, 2);
  if (!IsDigits(year) || !IsDigits(month) || !IsDigits(date)) return false;
  return NumberOf(month) >= 1 && NumberOf(month) <= 12 && NumberOf(date) >= 1 &&
         NumberOf(date) <= 31;
}

// The GBK character of a UTF-8 text that is exactly one character with a two-byte GBK code.
std::optional<Text> OneGbkCharacter(std::string_view utf8) {
  // NextUtf8 moves i past one code point; i short of the end means more than one character.
  size_t i = 0;
  const std::optional<char32_t> codePoint = NextUtf8(utf8, i);
  if (!codePoint || i != utf8.size()) return std::nullopt;
  // Whatever CharToGbk gives is the result; nothing from it makes the line a bad line.
  return CharToGbk(*codePoint);
}

std::optional<KeptCharacter> EntryOf(std::string_view line) {
  const size_t tab = line.find('\t');
  if (tab == std::string_view::npos || !IsDay(line.substr(tab + 1))) return std::nullopt;
  std::optional<Text> character = OneGbkCharacter(line.substr(0, tab));
  if (!character) return std::nullopt;
  return KeptCharacter{std::move(*character), std::string(line.substr(tab + 1))};
}

// The version of a line "<name> <version>", or nothing when it is no version line of the list.
std::optional<int> VersionOf(std::string_view line, ListKind kind) {
  const std::string_view name = NameOf(kind);
  // The name must be followed by a space and something more; "veskora-history 3" passes.
  if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ') {
    return std::nullopt;
  }
  const std::string_view digits = line.substr(name.size() + 1);
  // Six digits at most keep the number within int; more is no version line, a bad first line.
  if (!IsDigits(digits) || digits.size() > 6) return std::nullopt;
  const int version = NumberOf(digits);
  if (version < 1) return std::nullopt;
  return version;
}

ParsedList Problem(ListFileProblem::Kind kind, int line = 0) {
  return {{}, ListFileProblem{kind, line}};
}

}  // namespace

ParsedList ParseCharacterList(std::string_view bytes, ListKind kind) {
  // Decoding the whole text first rejects a bad byte anywhere before any line is read.
  if (!DecodeUtf8(bytes)) return Problem(ListFileProblem::Kind::kNotUtf8);
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  ParsedList parsed;
  std::unordered_set<Text> listed;
  bool ended = false;
  int number = 0;
  while (!bytes.empty()) {
    const size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, lineEnd);
    // A last line without its line feed was cut in the middle, unless it is the end line, which
    // some editors leave so.
    if (lineEnd == bytes.size() && line != kEndLine) return Problem(ListFileProblem::Kind::kCut);
    bytes.remove_prefix(std::min(lineEnd + 1, bytes.size()));
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (number == 1) {
      const std::optional<int> version = VersionOf(line, kind);
      if (!version) return Problem(ListFileProblem::Kind::kBadLine, number);
      if (*version > kCharacterListVersion) return Problem(ListFileProblem::Kind::kNewerVersion);
      continue;
    }
    // Blank lines are checked before `ended`, so they may follow "end" while anything else after
    // it is a bad line.
    if (line.empty()) continue;
    if (ended) return Problem(ListFileProblem::Kind::kBadLine, number);
    if (line.starts_with('#')) continue;
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    std::optional<KeptCharacter> entry = EntryOf(line);
    if (!entry) return Problem(ListFileProblem::Kind::kBadLine, number);
    // A repeated character fails the insert and is dropped without a problem, so the first entry
    // wins.
    if (listed.insert(entry->character).second) parsed.characters.push_back(std::move(*entry));
  }
  // An empty file, or one holding only the version line, ends here as cut.
  if (!ended) return Problem(ListFileProblem::Kind::kCut);
  return parsed;
}

std::string FormatCharacterList(const std::vector<KeptCharacter>& characters, ListKind kind) {
  std::string text;
  text += NameOf(kind);
  text += " " + std::to_string(kCharacterListVersion) + "\n";
  text += NoteOf(kind);
  for (const KeptCharacter& entry : characters) {
    text += GbkToUtf8(entry.character) + "\t" + entry.day + "\n";
  }
  // The end line is written with its line feed, so the parser takes the file as whole.
  text += kEndLine;
  text += "\n";
  return text;
}
