// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file that cannot be read is kept aside under a new name, and nothing is ever replaced.
#include "state/kept_aside.h"

#include <gtest/gtest.h>

#include "support/disk_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// 2026-12-13 11:30:05 in the local time zone.
std::time_t AMoment() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 13;
  local.tm_hour = 11;
  local.tm_min = 30;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

TEST(KeepAsideTest, RenamesTheFileBesideItselfWithTheMoment) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "favourites.txt";
  WriteBytes(file, "damaged");
  const auto aside = KeepAside(file, AMoment());
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, dir.Path() / "favourites.txt.unreadable-20261213-113005");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadBytes(*aside), "damaged");
}

TEST(KeepAsideTest, NeverReplacesAFileKeptAsideBefore) {
  TempWorkingDir dir;
  const fs::path file = dir.Path() / "history.txt";
  for (const char* content : {"first", "second", "third"}) {
    WriteBytes(file, content);
    ASSERT_TRUE(KeepAside(file, AMoment()));
  }
  const std::string base = (dir.Path() / "history.txt.unreadable-20261213-113005").string();
  EXPECT_EQ(ReadBytes(base), "first");
  EXPECT_EQ(ReadBytes(base + "-2"), "second");
  EXPECT_EQ(ReadBytes(base + "-3"), "third");
}

TEST(KeepAsideTest, LeavesTheFileWhereItIsWhenItCannotBeRenamed) {
  TempWorkingDir dir;
  EXPECT_FALSE(KeepAside(dir.Path() / "missing.txt", AMoment()));
  // A name so long that the file system refuses it with the time added, whoever runs the test.
  const fs::path longName = dir.Path() / std::string(240, 'x');
  WriteBytes(longName, "kept");
  EXPECT_FALSE(KeepAside(longName, AMoment()));
  EXPECT_EQ(ReadBytes(longName), "kept");
}

}  // namespace
