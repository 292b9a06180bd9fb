// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lookup/favourites_transfer.h"

#include <unordered_set>
#include <vector>

#include "lookup/character_cards.h"
#include "platform/gbk.h"
#include "state/character_lists.h"
#include "state/chinese_text.h"
#include "state/state_files.h"

// When the format needs facts, each card is built from the character's record in the database.
// Otherwise only the card's character is filled in, converted from GBK to UTF-8. Either way, the
// cards keep the favourites' order.
std::error_code ExportFavourites(KeptCharacters& favourites, const StringList& database,
                                 const std::filesystem::path& file, ExportFormat format) {
  const std::vector<Text> characters = CharactersOf(favourites.Characters());
  std::vector<CharacterCard> cards;
  if (NeedsFacts(format)) {
    cards = CharacterCards(database, characters);
  } else {
    for (const Text& character : characters)
      cards.emplace_back().character = GbkToUtf8(character);
  }
  return WriteFileAtomically(file, ExportText(cards, format));
}

std::optional<ImportReport> ImportFavourites(KeptCharacters& favourites, const StringList& database,
                                             std::string_view utf8) {
  // No value here means the text is not UTF-8, and the favourites are left untouched. The code
  // points found come once each, in the order of the text.
  const std::optional<std::u32string> found = DistinctChineseCharacters(utf8);
  if (!found) return std::nullopt;
  std::vector<Text> gbk;
  for (char32_t codePoint : *found) {
    // A code point with no GBK form is dropped from this batch. The second pass reports it as
    // unknown.
    if (std::optional<Text> character = CharToGbk(codePoint)) gbk.push_back(std::move(*character));
  }
  // The database is asked once, for the whole batch, which characters have a record.
  const std::unordered_set<Text> known = CharactersWithRecords(database, gbk);

  ImportReport report;
  std::vector<Text> adding;
  // The conversion is done again so that unknown keeps the text's order. A code point with no GBK
  // form, or one with no record, goes there.
  for (char32_t codePoint : *found) {
    const std::optional<Text> character = CharToGbk(codePoint);
    if (character && known.contains(*character)) {
      adding.push_back(*character);
    } else {
      report.unknown += codePoint;
    }
  }
  // The counts are taken inside the change. For example, if 5 characters are being added and the
  // list grows by 3, then added is 3 and alreadyKept is 2.
  favourites.Change([&](CharacterList& list) {
    const size_t before = list.size();
    const bool changed = AddCharacters(list, adding, Today());
    report.added = static_cast<int>(list.size() - before);
    report.alreadyKept = static_cast<int>(adding.size()) - report.added;
    return changed;
  });
  return report;
}

ImportOutcome ImportFavouritesFrom(KeptCharacters& favourites, const StringList& database,
                                   const std::filesystem::path& file) {
  const FileContent content = ReadFileUpTo(file, kMaxImportBytes);
  // A missing file is told apart from other read errors and is checked first. A file that is read
  // but is not UTF-8 gives no error and no report.
  if (!content.exists) {
    return {std::make_error_code(std::errc::no_such_file_or_directory), std::nullopt};
  }
  if (content.error) return {content.error, std::nullopt};
  return {{}, ImportFavourites(favourites, database, content.bytes)};
}
