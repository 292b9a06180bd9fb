// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites: the toggle beside the big character marks or unmarks the character shown, and
// the favourites list removes, moves and shows them.
#include "form/form1.h"
#include "lookup/character_cards.h"
#include "state/character_lists.h"

void TForm1::BitBtn15Click() {
  const Text character = ShownCharacter();
  if (character.empty()) return;
  Favourites1.Change(
      [&](CharacterList& list) { return ToggleCharacter(list, character, Today()); });
}

// Nothing is read while no character is shown, as at start-up.
bool TForm1::ShownIsFavourite() {
  const Text character = ShownCharacter();
  return !character.empty() && HasCharacter(Favourites1.Characters(), character);
}

void TForm1::RemoveFavourite(const Text& character) {
  Favourites1.Change([&](CharacterList& list) { return RemoveCharacter(list, character); });
}

void TForm1::MoveFavourite(const Text& character, int offset) {
  Favourites1.Change([&](CharacterList& list) { return MoveCharacter(list, character, offset); });
}

std::vector<CharacterCard> TForm1::FavouriteCards() {
  return CharacterCards(ListBox0, CharactersOf(Favourites1.Characters()));
}
