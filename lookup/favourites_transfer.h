// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Favourites written out to a file for other programs, and taken in from any text, for the
// favourites window and the command line alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/string_list.h"
#include "state/export_formats.h"
#include "state/kept_characters.h"

// Writes the favourites, in their order, to `file` in `format`, atomically. The character
// database gives the facts the format needs; `.txt` needs none.
std::error_code ExportFavourites(KeptCharacters& favourites, const StringList& database,
                                 const std::filesystem::path& file, ExportFormat format);

struct ImportReport {
  int added = 0;
  int alreadyKept = 0;
  // The Chinese characters the dictionary has no record of, in their order; they are not added.
  std::u32string unknown;
};

// Adds to the favourites, at their end, every distinct Chinese character of a UTF-8 text that
// the database has a record of, in the order of the text, skipping those kept already. Nothing
// is added, and nothing given, when the text is not UTF-8.
std::optional<ImportReport> ImportFavourites(KeptCharacters& favourites, const StringList& database,
                                             std::string_view utf8);

// A text file is read whole to be taken in; a larger one is refused.
constexpr size_t kMaxImportBytes = 64 << 20;

struct ImportOutcome {
  std::error_code fileError;           // the file could not be read
  std::optional<ImportReport> report;  // nothing when the file could not be read or is not UTF-8
};

// The same for the text of a file.
ImportOutcome ImportFavouritesFrom(KeptCharacters& favourites, const StringList& database,
                                   const std::filesystem::path& file);
