// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files of the kept characters: what is written reads back, what a person may do to the file
// in an editor is still read, and every kind of damage is told apart from a whole list.
#include "state/character_list_file.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace {

using Problem = ListFileProblem::Kind;
using namespace std::string_literals;

TEST(CharacterListFileTest, WhatIsWrittenReadsBack) {
  const std::vector<KeptCharacter> characters = {
      {Gbk("好"), "2026-12-13"}, {Gbk("妈"), "2026-12-14"}, {Gbk("★"), "2027-01-01"}};
  for (ListKind kind : {ListKind::kFavourites, ListKind::kLookedUp}) {
    const std::string text = FormatCharacterList(characters, kind);
    const ParsedList parsed = ParseCharacterList(text, kind);
    EXPECT_FALSE(parsed.problem);
    EXPECT_EQ(parsed.characters, characters);
  }
  EXPECT_EQ(ParseCharacterList(FormatCharacterList({}, ListKind::kLookedUp), ListKind::kLookedUp)
                .characters,
            std::vector<KeptCharacter>{});
}

// The start and end pin the format: a header naming the list and its version, then a note line
// opening with "# ", one tab-separated line per character in UTF-8 although the kept character is
// Gbk text, and a closing end line.
TEST(CharacterListFileTest, IsPlainTextAPersonCanRead) {
  const std::string text = FormatCharacterList({{Gbk("好"), "2026-12-13"}}, ListKind::kFavourites);
  EXPECT_TRUE(text.starts_with("veskora-favourites 1\n# "));
  EXPECT_TRUE(text.ends_with("\n好\t2026-12-13\nend\n"));
}

// What an editor or a person may leave in the file is still the list.
TEST(CharacterListFileTest, ReadsWhatAnEditorLeaves) {
  struct Case {
    const char* what;
    const char* text;
  };
  // Every case holds the same two entries, so each must parse to expected; the last case also
  // shows that a repeated character keeps its first line and day, and the later line is dropped
  // without a problem.
  const Case cases[] = {
      {"CR LF line ends", "veskora-favourites 1\r\n好\t2026-12-13\r\n妈\t2026-12-14\r\nend\r\n"},
      {"a byte order mark",
       "\xEF\xBB\xBFveskora-favourites 1\n好\t2026-12-13\n妈\t2026-12-14\nend\n"},
      {"notes and blank lines",
       "veskora-favourites 1\n\n# mine\n好\t2026-12-13\n\n# more\n"
       "妈\t2026-12-14\nend\n\n"},
      {"no line feed after end", "veskora-favourites 1\n好\t2026-12-13\n妈\t2026-12-14\nend"},
      {"a character twice",
       "veskora-favourites 1\n好\t2026-12-13\n妈\t2026-12-14\n"
       "好\t2026-12-15\nend\n"},
  };
  const std::vector<KeptCharacter> expected = {{Gbk("好"), "2026-12-13"},
                                               {Gbk("妈"), "2026-12-14"}};
  for (const Case& c : cases) {
    const ParsedList parsed = ParseCharacterList(c.text, ListKind::kFavourites);
    EXPECT_FALSE(parsed.problem) << c.what;
    EXPECT_EQ(parsed.characters, expected) << c.what;
  }
}

// A damaged file is refused whole: parsing reports a problem and returns no characters, never the
// entries read before the damage.
TEST(CharacterListFileTest, TellsEveryKindOfDamage) {
  struct Case {
    const char* what;
    std::string text;
    ListFileProblem problem;
  };
  // whole is a valid file that the cut cases slice by byte count: the header takes 18 bytes and
  // the character 3 more, so 19 bytes end inside the character (not UTF-8), while 25 end inside
  // the day (cut).
  const std::string whole = "veskora-history 1\n好\t2026-12-13\nend\n";
  // Only a higher version is kNewerVersion; version 0, a missing number or another list's header
  // is a bad first line. Blank lines may follow the end line, but a note there is a bad line. The
  // NUL case uses a std::string literal so the embedded zero byte is kept rather than ending the
  // text.
  const Case cases[] = {
      {"empty", "", {Problem::kCut}},
      {"cut before the end line", "veskora-history 1\n好\t2026-12-13\n", {Problem::kCut}},
      {"cut in a line", whole.substr(0, 25), {Problem::kCut}},
      {"cut in the end line", whole.substr(0, whole.size() - 2), {Problem::kCut}},
      {"not UTF-8", "veskora-history 1\n\xBA\xC3\t2026-12-13\nend\n", {Problem::kNotUtf8}},
      {"UTF-8 cut in a character", whole.substr(0, 19), {Problem::kNotUtf8}},
      {"a newer version", "veskora-history 2\n好\t2026-12-13\nend\n", {Problem::kNewerVersion}},
      {"another list's file", "veskora-favourites 1\nend\n", {Problem::kBadLine, 1}},
      {"no version", "好\t2026-12-13\nend\n", {Problem::kBadLine, 1}},
      {"version 0", "veskora-history 0\nend\n", {Problem::kBadLine, 1}},
      {"version no number", "veskora-history one\nend\n", {Problem::kBadLine, 1}},
      {"two characters", "veskora-history 1\n好好\t2026-12-13\nend\n", {Problem::kBadLine, 2}},
      {"no day", "veskora-history 1\n好\nend\n", {Problem::kBadLine, 2}},
      {"a day that cannot be", "veskora-history 1\n好\t2026-13-01\nend\n", {Problem::kBadLine, 2}},
      {"a day cut short", "veskora-history 1\n好\t2026-12-1\nend\n", {Problem::kBadLine, 2}},
      {"a column more", "veskora-history 1\n好\t2026-12-13\tx\nend\n", {Problem::kBadLine, 2}},
      {"a character GBK lacks", "veskora-history 1\n𠀀\t2026-12-13\nend\n", {Problem::kBadLine, 2}},
      {"a NUL byte", "veskora-history 1\n好\t2026-12-13\0\nend\n"s, {Problem::kBadLine, 2}},
      {"a line after the end", "veskora-history 1\nend\n好\t2026-12-13\n", {Problem::kBadLine, 3}},
      {"a note after the end", "veskora-history 1\nend\n# note\n", {Problem::kBadLine, 3}},
  };
  for (const Case& c : cases) {
    const ParsedList parsed = ParseCharacterList(c.text, ListKind::kLookedUp);
    // ASSERT stops the test before *parsed.problem is dereferenced when no problem was reported.
    ASSERT_TRUE(parsed.problem) << c.what;
    EXPECT_EQ(*parsed.problem, c.problem) << c.what;
    EXPECT_TRUE(parsed.characters.empty()) << c.what;
  }
}

}  // namespace
