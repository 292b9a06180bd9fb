// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user does to the lists of kept characters. Each change names characters rather than
// places in the list, so that it means the same on the list as another window has left it in the
// meantime. Each tells whether the list changed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/character_list_file.h"

using CharacterList = std::vector<KeptCharacter>;

// The list of characters looked up keeps this many, the newest.
constexpr size_t kLookedUpLimit = 1000;

// A list keeps only single characters that have a two-byte GBK code; the changes that add leave
// anything else out.
bool CanKeep(const Text& character);

bool HasCharacter(const CharacterList& list, const Text& character);

// The characters of the list, in its order.
std::vector<Text> CharactersOf(const CharacterList& list);

// Puts the character first, on `day`, in place of its older entry; beyond the limit the oldest
// entries go.
bool NoteLookedUp(CharacterList& list, const Text& character, const std::string& day);

// Adds the character at the end, on `day`, when the list lacks it, and removes it otherwise.
bool ToggleCharacter(CharacterList& list, const Text& character, const std::string& day);

bool RemoveCharacter(CharacterList& list, const Text& character);

// Moves the character `offset` places towards the end (back when negative), as far as the list
// goes.
bool MoveCharacter(CharacterList& list, const Text& character, int offset);

// Adds, at the end and in their order, the characters the list lacks, on `day`.
bool AddCharacters(CharacterList& list, std::span<const Text> characters, const std::string& day);

bool ClearCharacters(CharacterList& list);

// Today in local time, as YYYY-MM-DD.
std::string Today();
