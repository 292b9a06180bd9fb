// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list kept in a file: read when first asked for, every change written at once, two programs
// on one file, a writer killed at any moment, damaged files kept aside, folders that cannot be
// written.
#include "state/kept_characters.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "platform/gbk.h"
#include "support/disk_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDay[] = "2026-12-13";

std::string Characters(KeptCharacters& list) {
  std::string text;
  for (const KeptCharacter& entry : list.Characters())
    text += GbkToUtf8(entry.character);
  return text;
}

void Toggle(KeptCharacters& list, std::string_view utf8) {
  list.Change(
      [&](CharacterList& characters) { return ToggleCharacter(characters, Gbk(utf8), kDay); });
}

struct Notices {
  explicit Notices(KeptCharacters& list) {
    list.SetNoticeListener([this](const StateNotice& notice) { told.push_back(notice); });
  }
  std::vector<StateNotice> told;
};

std::string FileOf(std::string_view characters) {
  CharacterList list;
  for (size_t i = 0; i < characters.size(); i += 3)
    list.push_back({Gbk(characters.substr(i, 3)), kDay});
  return FormatCharacterList(list, ListKind::kFavourites);
}

TEST(KeptCharactersTest, ReadsTheFileOnlyWhenAskedAndWritesEveryChangeAtOnce) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "share" / "favourites.txt";
  KeptCharacters list(ListKind::kFavourites);
  list.KeepIn(file);
  EXPECT_FALSE(fs::exists(dir.Path() / "share"));
  EXPECT_EQ(Characters(list), "");

  Toggle(list, "好");
  Toggle(list, "妈");
  EXPECT_EQ(ReadBytes(file), FileOf("好妈"));
  Toggle(list, "好");
  EXPECT_EQ(ReadBytes(file), FileOf("妈"));

  KeptCharacters again(ListKind::kFavourites);
  again.KeepIn(file);
  EXPECT_EQ(Characters(again), "妈");
}

TEST(KeptCharactersTest, TellsItsListenerOfEveryChange) {
  TempWorkingDir dir;
  KeptCharacters list(ListKind::kFavourites);
  list.KeepIn(dir.Path() / "favourites.txt");
  int changes = 0;
  list.SetChangeListener([&] { ++changes; });
  Toggle(list, "好");
  EXPECT_EQ(changes, 1);
  list.Reload();
  EXPECT_EQ(changes, 2);
}

TEST(KeptCharactersTest, TwoProgramsOnOneFileLoseNoneOfEachOthersChanges) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "favourites.txt";
  KeptCharacters first(ListKind::kFavourites);
  KeptCharacters second(ListKind::kFavourites);
  first.KeepIn(file);
  second.KeepIn(file);
  EXPECT_EQ(Characters(first), "");
  EXPECT_EQ(Characters(second), "");

  Toggle(first, "好");
  // The second still shows the list as it read it, but changes the list as the file holds it.
  EXPECT_EQ(Characters(second), "");
  Toggle(second, "妈");
  EXPECT_EQ(Characters(second), "好妈");
  Toggle(first, "吗");
  EXPECT_EQ(Characters(first), "好妈吗");
  second.Reload();
  EXPECT_EQ(Characters(second), "好妈吗");
  EXPECT_EQ(ReadBytes(file), FileOf("好妈吗"));
}

TEST(KeptCharactersTest, AWithoutFileListLivesInTheProgram) {
  KeptCharacters list(ListKind::kLookedUp);
  Notices notices(list);
  list.Change([](CharacterList& characters) { return NoteLookedUp(characters, Gbk("好"), kDay); });
  EXPECT_EQ(Characters(list), "好");
  EXPECT_FALSE(list.Keeping());
  EXPECT_TRUE(notices.told.empty());
}

// Whatever is wrong with the file, it is kept aside as it was, the user is told once where, and
// the list starts empty and is kept in a new file.
TEST(KeptCharactersTest, EveryKindOfDamagedFileIsKeptAsideWithOneNotice) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<ListFileProblem::Kind> problem;  // none: the system could not read it
  };
  const Case cases[] = {
      {"damaged", "veskora-favourites 1\n好 2026-12-13\nend\n", ListFileProblem::Kind::kBadLine},
      {"cut", FileOf("好妈").substr(0, FileOf("好妈").size() - 5), ListFileProblem::Kind::kCut},
      {"not UTF-8", "veskora-favourites 1\n\xBA\xC3\t2026-12-13\nend\n",
       ListFileProblem::Kind::kNotUtf8},
      {"from a newer version", "veskora-favourites 7\n好\t2026-12-13\t3\nend\n",
       ListFileProblem::Kind::kNewerVersion},
      {"larger than a list can be", std::string(KeptCharacters::kMaxFileBytes + 1, '#'),
       std::nullopt},
  };
  for (const Case& c : cases) {
    TempWorkingDir dir;
    const fs::path file = dir.Path() / "favourites.txt";
    WriteBytes(file, c.bytes);
    KeptCharacters list(ListKind::kFavourites);
    list.KeepIn(file);
    Notices notices(list);

    EXPECT_EQ(Characters(list), "") << c.what;
    ASSERT_EQ(notices.told.size(), 1u) << c.what;
    const StateNotice& notice = notices.told[0];
    EXPECT_EQ(notice.kind, StateNotice::Kind::kKeptAside) << c.what;
    EXPECT_EQ(notice.file, file) << c.what;
    EXPECT_EQ(notice.aside.parent_path(), dir.Path()) << c.what;
    EXPECT_TRUE(notice.aside.filename().string().starts_with("favourites.txt.unreadable-"))
        << c.what;
    EXPECT_EQ(notice.problem.has_value(), c.problem.has_value()) << c.what;
    if (c.problem) {
      EXPECT_EQ(notice.problem->kind, *c.problem) << c.what;
    }
    EXPECT_EQ(ReadBytes(notice.aside), c.bytes) << c.what;

    Toggle(list, "口");
    list.Reload();
    EXPECT_EQ(Characters(list), "口") << c.what;
    EXPECT_EQ(ReadBytes(notice.aside), c.bytes) << c.what;
    EXPECT_EQ(notices.told.size(), 1u) << c.what;
  }
}

// A damaged file is found damaged again when another program writes it in the meantime: a
// change never writes over what it could not read.
TEST(KeptCharactersTest, AChangeNeverWritesOverAFileDamagedSinceItWasRead) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "favourites.txt";
  KeptCharacters list(ListKind::kFavourites);
  list.KeepIn(file);
  Notices notices(list);
  Toggle(list, "好");
  WriteBytes(file, "veskora-favourites 2\n");
  Toggle(list, "妈");
  ASSERT_EQ(notices.told.size(), 1u);
  EXPECT_EQ(ReadBytes(notices.told[0].aside), "veskora-favourites 2\n");
  EXPECT_EQ(Characters(list), "妈");
}

TEST(KeptCharactersTest, AFileThatCannotBeMovedAsideIsNeverWritten) {
  TempWorkingDir dir;
  // A name so long that the file system refuses it with the time added, whoever runs the test.
  const fs::path file = dir.Path() / std::string(240, 'f');
  const std::string damaged = "not a list\n";
  WriteBytes(file, damaged);
  KeptCharacters list(ListKind::kFavourites);
  list.KeepIn(file);
  Notices notices(list);

  Toggle(list, "好");
  Toggle(list, "妈");
  EXPECT_EQ(Characters(list), "好妈");
  EXPECT_FALSE(list.Keeping());
  EXPECT_EQ(ReadBytes(file), damaged);
  ASSERT_EQ(notices.told.size(), 1u);
  EXPECT_EQ(notices.told[0].kind, StateNotice::Kind::kCannotKeepAside);
  EXPECT_EQ(notices.told[0].problem->kind, ListFileProblem::Kind::kBadLine);
}

TEST(KeptCharactersTest, AFolderThatCannotBeWrittenIsToldOnceAndTheListLivesInTheProgram) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> blockedFile;
  };
  const Case cases[] = {
      {"a file where the folder would be",
       [](const fs::path& dir) {
         WriteBytes(dir / "share", "a file");
         return dir / "share" / "veskora" / "favourites.txt";
       }},
      {"a read-only folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "share");
         fs::permissions(dir / "share", fs::perms::owner_read | fs::perms::owner_exec);
         return dir / "share" / "favourites.txt";
       }},
  };
  for (const Case& c : cases) {
    TempWorkingDir dir;
    const fs::path file = c.blockedFile(dir.Path());
    if (geteuid() == 0 && std::string(c.what) == "a read-only folder") continue;  // root writes
    KeptCharacters list(ListKind::kFavourites);
    list.KeepIn(file);
    Notices notices(list);
    Toggle(list, "好");
    Toggle(list, "妈");
    EXPECT_EQ(Characters(list), "好妈") << c.what;
    EXPECT_FALSE(list.Keeping()) << c.what;
    EXPECT_FALSE(fs::exists(file)) << c.what;
    ASSERT_EQ(notices.told.size(), 1u) << c.what;
    EXPECT_EQ(notices.told[0].kind, StateNotice::Kind::kCannotWrite) << c.what;
    EXPECT_TRUE(notices.told[0].error) << c.what;
  }
}

// A writer making one change after another is killed at a random moment, many times over: the
// file is always a whole list, and holds every change the writer finished, and at most the one
// it was making.
TEST(KeptCharactersTest, AWriterKilledAtAnyMomentLosesAtMostTheChangeItWasMaking) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "favourites.txt";
  std::vector<Text> characters;
  for (char32_t c = 0x4E00; characters.size() < 2000; ++c)
    characters.push_back(*CharToGbk(c));
  std::mt19937 random(20261213);

  for (int round = 0; round < 25; ++round) {
    fs::remove(file);
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(finished[0]);
      KeptCharacters list(ListKind::kFavourites);
      list.KeepIn(file);
      for (uint32_t i = 0; i < characters.size(); ++i) {
        list.Change([&](CharacterList& kept) {
          kept.push_back({characters[i], kDay});
          return true;
        });
        const uint32_t count = i + 1;
        if (write(finished[1], &count, sizeof count) != sizeof count) _exit(1);
      }
      _exit(0);
    }
    close(finished[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    uint32_t reported = 0;
    for (uint32_t count = 0; read(finished[0], &count, sizeof count) == sizeof count;) {
      reported = count;
    }
    close(finished[0]);

    if (!fs::exists(file)) {
      EXPECT_LE(reported, 0u) << "round " << round;
      continue;
    }
    const ParsedList parsed = ParseCharacterList(ReadBytes(file), ListKind::kFavourites);
    ASSERT_FALSE(parsed.problem) << "round " << round;
    const size_t kept = parsed.characters.size();
    EXPECT_TRUE(kept == reported || kept == reported + 1) << kept << " of " << reported;
    for (size_t i = 0; i < kept; ++i)
      ASSERT_EQ(parsed.characters[i].character, characters[i]);
  }

  // What killed writers left beside the file goes with the next change.
  KeptCharacters list(ListKind::kFavourites);
  list.KeepIn(file);
  Toggle(list, "好");
  for (const std::string& name : FolderEntries(dir.Path()))
    EXPECT_FALSE(name.starts_with("."));
}

}  // namespace
