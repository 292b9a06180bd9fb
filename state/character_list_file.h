// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that keep lists of characters, the favourites and the characters looked up, as plain
// UTF-8 text that a person can read and edit:
//
//   veskora-favourites 1
//   # Notes start with "#".
//   好	2026-12-13
//   妈	2026-12-14
//   end
//
// The first line names the list and the version of the format; a later version is not read, so
// that a file written by a newer program is never taken for a damaged one of ours and written
// over. Each entry is one character and the day it was added (or last looked up), separated by a
// tab. Notes and blank lines may stand anywhere between; the line "end" closes the list, so that a
// file cut short is told from a whole one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

enum class ListKind {
  kFavourites,  // in the user's order
  kLookedUp,    // newest first
};

struct KeptCharacter {
  Text character;   // one GBK character
  std::string day;  // YYYY-MM-DD
  bool operator==(const KeptCharacter&) const = default;
};

// Why a file could not be read as the list.
struct ListFileProblem {
  enum class Kind {
    kNotUtf8,
    kNewerVersion,
    kBadLine,  // a line that is no version line, entry, note or end (the first such line)
    kCut,      // the file ends before its "end" line
  };
  Kind kind;
  int line = 0;  // for kBadLine, counted from 1
  bool operator==(const ListFileProblem&) const = default;
};

struct ParsedList {
  // A character listed twice is kept where it stands first.
  std::vector<KeptCharacter> characters;
  std::optional<ListFileProblem> problem;  // when set, no characters are given
};

ParsedList ParseCharacterList(std::string_view bytes, ListKind kind);

std::string FormatCharacterList(const std::vector<KeptCharacter>& characters, ListKind kind);

// The version of the format this program writes.
constexpr int kCharacterListVersion = 1;
