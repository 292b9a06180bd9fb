// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user does to the kept lists: looking up, marking, moving, removing, taking in.
#include "state/character_lists.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace {

// A list of the characters of a UTF-8 text, all on one day.
CharacterList ListOf(std::string_view utf8, const std::string& day = "2026-12-13") {
  // The text is stepped through three bytes at a time, so it must hold only characters that UTF-8
  // writes in three bytes, as the ideographs used here; an ASCII letter would misalign every later
  // character.
  CharacterList list;
  for (size_t i = 0; i < utf8.size(); i += 3)
    list.push_back({Gbk(utf8.substr(i, 3)), day});
  return list;
}

// Converting back to UTF-8 lets a whole list be checked against one literal, order included.
std::string Characters(const CharacterList& list) {
  std::string text;
  for (const KeptCharacter& entry : list)
    text += GbkToUtf8(entry.character);
  return text;
}

// A looked-up character moves to the front with the new day, wherever it stood: the last of "好妈吗"
// becomes the first.
TEST(CharacterListsTest, ALookUpGoesFirstOnceAndTheOldestGoBeyondTheLimit) {
  CharacterList list = ListOf("好妈吗");
  EXPECT_TRUE(NoteLookedUp(list, Gbk("吗"), "2026-12-14"));
  EXPECT_EQ(Characters(list), "吗好妈");
  EXPECT_EQ(list.front().day, "2026-12-14");
  // The newest again on the same day changes nothing, and the file need not be written.
  EXPECT_FALSE(NoteLookedUp(list, Gbk("吗"), "2026-12-14"));
  // A new day is a change, yet the character is still not added twice, so the size stays 3.
  EXPECT_TRUE(NoteLookedUp(list, Gbk("吗"), "2026-12-15"));
  EXPECT_EQ(list.size(), 3u);

  // Each code point from U+4E00 upward must have a GBK form, since the optional is dereferenced;
  // the loop stops at exactly kLookedUpLimit entries.
  CharacterList full;
  for (char32_t c = 0x4E00; full.size() < kLookedUpLimit; ++c)
    full.push_back({*CharToGbk(c), "d"});
  // The back of a full list is its oldest entry, the one a new look-up at the front pushes out.
  const Text oldest = full.back().character;
  NoteLookedUp(full, Gbk("好"), "2026-12-13");
  EXPECT_EQ(full.size(), kLookedUpLimit);
  EXPECT_EQ(full.front().character, Gbk("好"));
  EXPECT_FALSE(HasCharacter(full, oldest));
}

// Empty text, an ASCII letter, two characters and bytes that are not valid text are each refused
// by every way of adding, while the symbol ★ is accepted.
TEST(CharacterListsTest, OnlySingleGbkCharactersAreKept) {
  CharacterList list;
  for (const Text& text : {Text(), Text("a"), Gbk("好好"), Text("\xFF\xFF")}) {
    EXPECT_FALSE(CanKeep(text));
    EXPECT_FALSE(NoteLookedUp(list, text, "2026-12-13"));
    EXPECT_FALSE(ToggleCharacter(list, text, "2026-12-13"));
  }
  const std::vector<Text> taken = {Gbk("好好"), Text("a")};
  // When none of the texts taken in can be kept, the intake reports no change and the list stays
  // empty.
  EXPECT_FALSE(AddCharacters(list, taken, "2026-12-13"));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(CanKeep(Gbk("★")));
}

// A toggle appends an absent character at the end with the given day and removes a present one
// from any position; RemoveCharacter returns false when the character is not there.
TEST(CharacterListsTest, TheToggleAddsAtTheEndAndRemovesWhereverItStands) {
  CharacterList list = ListOf("好妈");
  EXPECT_TRUE(ToggleCharacter(list, Gbk("吗"), "2026-12-20"));
  EXPECT_EQ(Characters(list), "好妈吗");
  EXPECT_EQ(list.back().day, "2026-12-20");
  EXPECT_TRUE(ToggleCharacter(list, Gbk("好"), "2026-12-20"));
  EXPECT_EQ(Characters(list), "妈吗");
  EXPECT_TRUE(RemoveCharacter(list, Gbk("吗")));
  EXPECT_FALSE(RemoveCharacter(list, Gbk("吗")));
  EXPECT_EQ(Characters(list), "妈");
}

// A move shifts the character by offset places, stopping at either end: "妈" at index 1 moved +3
// lands at index 4, "口" at index 3 moved -9 lands at 0. It reports no change when the character
// already stands at the end it moves towards or is absent.
TEST(CharacterListsTest, AMoveSlidesTheOthersAndStopsAtTheEnds) {
  struct Case {
    const char* moved;
    int offset;
    const char* after;
    bool changed;
  };
  const Case cases[] = {
      {"口", -1, "好妈口吗马", true},  {"口", +1, "好妈吗马口", true},
      {"好", -1, "好妈吗口马", false}, {"马", +1, "好妈吗口马", false},
      {"妈", +3, "好吗口马妈", true},  {"口", -9, "口好妈吗马", true},
      {"东", -1, "好妈吗口马", false},
  };
  for (const Case& c : cases) {
    CharacterList list = ListOf("好妈吗口马");
    EXPECT_EQ(MoveCharacter(list, Gbk(c.moved), c.offset), c.changed) << c.moved << c.offset;
    EXPECT_EQ(Characters(list), c.after) << c.moved << c.offset;
  }
}

// Texts are appended in their own order, skipping those the list holds and repeats within the
// texts: the second "马" is not added again, and the old entries keep their earlier day.
TEST(CharacterListsTest, TakingInAddsOnlyWhatTheListLacksInTheTextsOrder) {
  CharacterList list = ListOf("好妈", "2026-12-01");
  const std::vector<Text> taken = {Gbk("马"), Gbk("好"), Gbk("口"), Gbk("马")};
  EXPECT_TRUE(AddCharacters(list, taken, "2026-12-13"));
  EXPECT_EQ(Characters(list), "好妈马口");
  EXPECT_EQ(list[0].day, "2026-12-01");
  EXPECT_EQ(list[3].day, "2026-12-13");
  // Taking in the same texts again adds nothing and returns false, so no write is needed.
  EXPECT_FALSE(AddCharacters(list, taken, "2026-12-14"));
}

// Today must give a day in the form the file parser accepts, or a list saved today would read back
// as damaged.
TEST(CharacterListsTest, TodayIsADayTheFileAccepts) {
  const std::string day = Today();
  const ParsedList parsed = ParseCharacterList(
      FormatCharacterList({{Gbk("好"), day}}, ListKind::kLookedUp), ListKind::kLookedUp);
  ASSERT_FALSE(parsed.problem);
  EXPECT_EQ(parsed.characters.front().day, day);
}

}  // namespace
