// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state files on disk: read whole within a cap, replaced atomically with nothing left
// beside them, and a folder lock that makes two programs take turns.
#include "state/state_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/disk_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A missing file is reported as not existing and with no error, so a caller can tell it from a
// broken one; a cap equal to the size, 10 bytes here, still reads the file whole.
TEST(ReadFileUpToTest, TellsAMissingFileFromOneThatCannotBeRead) {
  TempWorkingDir dir;
  const FileContent missing = ReadFileUpTo(dir.Path() / "missing.txt", 100);
  EXPECT_FALSE(missing.exists);
  EXPECT_FALSE(missing.error);

  WriteBytes(dir.Path() / "small.txt", "0123456789");
  const FileContent whole = ReadFileUpTo(dir.Path() / "small.txt", 10);
  EXPECT_TRUE(whole.exists);
  EXPECT_FALSE(whole.error);
  EXPECT_EQ(whole.bytes, "0123456789");

  // One byte over the cap: nothing is kept of it.
  const FileContent large = ReadFileUpTo(dir.Path() / "small.txt", 9);
  EXPECT_TRUE(large.exists);
  EXPECT_EQ(large.error, std::errc::file_too_large);
  EXPECT_EQ(large.bytes, "");

  // A folder exists but cannot be read as a file, so the result carries both exists and an error.
  const FileContent folder = ReadFileUpTo(dir.Path(), 100);
  EXPECT_TRUE(folder.exists);
  EXPECT_TRUE(folder.error);
}

// The second content is longer than the first, so a leftover tail would show; the listing proves
// that no temporary file outlives the write.
TEST(WriteFileAtomicallyTest, ReplacesTheContentAndLeavesNothingBeside) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "favourites.txt";
  ASSERT_FALSE(WriteFileAtomically(file, "first\n"));
  ASSERT_FALSE(WriteFileAtomically(file, "second, longer\n"));
  EXPECT_EQ(ReadBytes(file), "second, longer\n");
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"favourites.txt"});
}

// The mode set here, owner read and write plus group read, must still be the file's mode after the
// replacement.
TEST(WriteFileAtomicallyTest, KeepsTheModeOfTheFileItReplaces) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "cards.tsv";
  WriteBytes(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomicallyTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  TempWorkingDir dir;
  // A folder where the file would go: the rename cannot replace it, whoever runs the test.
  const fs::path file = dir.Path() / "taken";
  fs::create_directory(file);
  WriteBytes(file / "inside", "kept");
  // A true result is a failure: the folder and what it holds stay untouched, and the listing shows
  // no temporary file was left behind.
  EXPECT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadBytes(file / "inside"), "kept");
  EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"taken"});

  // A missing parent folder fails as well, since nothing can be created there.
  EXPECT_TRUE(WriteFileAtomically(dir.Path() / "no folder" / "file.txt", "new"));
}

// Only names made of a dot, this file's name, ".new-" and a suffix are removed; the same pattern
// for another file and a name without the leading dot both stay.
TEST(RemoveUnfinishedWritesTest, RemovesOnlyWhatWritersOfThatFileLeft) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "history.txt";
  for (const char* name : {"history.txt", ".history.txt.new-0123abcd", ".history.txt.new-ffff0000",
                           ".favourites.txt.new-0123abcd", "history.txt.new-1"}) {
    WriteBytes(dir.Path() / name, "x");
  }
  RemoveUnfinishedWrites(file);
  EXPECT_EQ(FolderEntries(dir.Path()),
            (std::vector<std::string>{".favourites.txt.new-0123abcd", "history.txt",
                                      "history.txt.new-1"}));
}

// The lock creates both missing levels of the path, and the folder stays once the lock is released
// at the end of its scope.
TEST(FolderLockTest, MakesTheFolderWhenMissingAndTellsWhenItCannot) {
  TempWorkingDir dir;
  {
    const FolderLock lock(dir.Path() / "state" / "veskora");
    EXPECT_FALSE(lock.Error());
  }
  EXPECT_TRUE(fs::is_directory(dir.Path() / "state" / "veskora"));

  WriteBytes(dir.Path() / "file", "not a folder");
  // A regular file in the path makes the folder impossible to create; the constructor does not
  // throw, and the failure is read through Error.
  const FolderLock blocked(dir.Path() / "file" / "veskora");
  EXPECT_TRUE(blocked.Error());
}

// A second program waits for the first to let go: it sees what the first wrote last.
TEST(FolderLockTest, ASecondProgramWaitsUntilTheFirstLetsGo) {
  TempWorkingDir dir;
  const fs::path folder = dir.Path() / "state";
  const fs::path log = dir.Path() / "log";
  // The pipe tells the parent that the child already holds the lock, so the parent's attempt
  // cannot come first and take it.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    {
      const FolderLock lock(folder);
      WriteBytes(log, "first holds it");
      const char byte = 1;
      // _exit ends the child without running the test framework's exit handlers; status 1 tells
      // the parent that the signal byte was not sent.
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      // The child keeps the lock for a while, during which the parent's attempt to take it waits.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      WriteBytes(log, "first let go");
    }
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  {
    // This waits until the child leaves its scope, so the log already holds the child's last
    // write; a lock taken earlier would read "first holds it".
    const FolderLock lock(folder);
    EXPECT_EQ(ReadBytes(log), "first let go");
  }
  int status = 0;
  // Reaping the child also checks that its write to the pipe succeeded.
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
