// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/character_lists.h"

#include <algorithm>
#include <ctime>
#include <unordered_set>

#include "platform/gbk.h"

namespace {

// The changes here never add a second entry for a character, so the first match stands for it.
CharacterList::iterator Find(CharacterList& list, const Text& character) {
  return std::find_if(list.begin(), list.end(),
                      [&](const KeptCharacter& entry) { return entry.character == character; });
}

}  // namespace

bool CanKeep(const Text& character) {
  return GbkToChar(character).has_value();
}

bool HasCharacter(const CharacterList& list, const Text& character) {
  return std::any_of(list.begin(), list.end(),
                     [&](const KeptCharacter& entry) { return entry.character == character; });
}

std::vector<Text> CharactersOf(const CharacterList& list) {
  std::vector<Text> characters;
  characters.reserve(list.size());
  for (const KeptCharacter& entry : list)
    characters.push_back(entry.character);
  return characters;
}

bool NoteLookedUp(CharacterList& list, const Text& character, const std::string& day) {
  if (!CanKeep(character)) return false;
  const auto found = Find(list, character);
  // No change when the character is already first on the same day; first on another day gets the
  // new day.
  if (found == list.begin() && found != list.end() && found->day == day) return false;
  if (found != list.end()) list.erase(found);
  list.insert(list.begin(), {character, day});
  // resize drops the oldest from the back: a new character among 1000 makes 1001 and the last
  // goes.
  if (list.size() > kLookedUpLimit) list.resize(kLookedUpLimit);
  return true;
}

bool ToggleCharacter(CharacterList& list, const Text& character, const std::string& day) {
  // Removal comes before the CanKeep check, so any listed character can be toggled off.
  if (RemoveCharacter(list, character)) return true;
  if (!CanKeep(character)) return false;
  list.push_back({character, day});
  return true;
}

bool RemoveCharacter(CharacterList& list, const Text& character) {
  const auto found = Find(list, character);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

bool MoveCharacter(CharacterList& list, const Text& character, int offset) {
  const auto found = Find(list, character);
  if (found == list.end()) return false;
  const long from = found - list.begin();
  // In a list of four, offset -10 from index 2 clamps to 0.
  const long to = std::clamp(from + offset, 0L, static_cast<long>(list.size()) - 1);
  if (to == from) return false;
  // The entries between slide one place to make room.
  if (to < from) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  } else {
    // For A B C D and B moved by 2, from is 1 and to is 3, and the rotation gives A C D B.
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  }
  return true;
}

bool AddCharacters(CharacterList& list, std::span<const Text> characters, const std::string& day) {
  // Characters added in this call join the set too, so repeats within `characters` are added once.
  std::unordered_set<Text> kept;
  for (const KeptCharacter& entry : list)
    kept.insert(entry.character);
  const size_t before = list.size();
  for (const Text& character : characters) {
    if (CanKeep(character) && kept.insert(character).second) list.push_back({character, day});
  }
  return list.size() > before;
}

bool ClearCharacters(CharacterList& list) {
  // An empty list is left as it is and reports no change.
  if (list.empty()) return false;
  list.clear();
  return true;
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[16];
  // Ten characters and a terminator fit the 16-byte buffer.
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  return day;
}
