// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the favourites list and the exports show of characters: the readings, stroke count and
// radical of their records in the character database, the code point, and a short meaning from
// the explanation file. The explanation file is read only here, once for all the characters, and
// only when they are asked for.
#pragma once

#include <span>
#include <unordered_set>
#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"
#include "state/export_formats.h"

// The cards of the characters, in their order. A character without a record has only its code
// point and meaning; without the explanation file no character has a meaning.
std::vector<CharacterCard> CharacterCards(const StringList& database,
                                          std::span<const Text> characters);

// The characters of `characters` that the database has a record of.
std::unordered_set<Text> CharactersWithRecords(const StringList& database,
                                               std::span<const Text> characters);

enum class CardOrder {
  kKept,       // as the list keeps them
  kByReading,  // by the first reading as a dictionary orders syllables, then by tone and strokes
  kByStrokes,  // by stroke count, then by reading
};

// Orders the cards; equals keep their order. Cards without a reading or a stroke count come last.
void SortCards(std::vector<CharacterCard>& cards, CardOrder order);

// The first sense of an entry's meaning: its definition line, or else the glosses of its first
// reading, up to the first ";". Empty when the line gives none.
std::string_view ShortMeaning(std::string_view entryLine);
