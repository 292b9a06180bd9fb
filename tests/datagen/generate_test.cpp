// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/generate.h"

#include <gtest/gtest.h>

#include <fstream>

#include "datagen/datagen_error.h"
#include "datagen/error_of.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// A run that fails leaves the data folder as it was: no empty or half-written folder.
TEST(GenerateDataFolderTest, AMissingOrDamagedSourceFailsClearlyAndWritesNothing) {
  TempWorkingDir dir;
  fs::create_directories("unicode");
  fs::create_directories("data");
  // A database left by an earlier run. Every failing call below must leave it as it is.
  dir.Write("data/veskjnm.mwt", "the previous run's database");
  SourcePaths paths{"unicode", "hanzi", "strokes", "dict.txt", VESKORA_HELP_TEXTS_DIR, "data"};

  // The first failure is the missing Unihan archive. Once a file of that name exists, its content
  // is checked as bzip2.
  EXPECT_EQ(ErrorOf([&] { GenerateDataFolder(paths); }),
            "source file unicode/Unihan_Readings.txt.bz2: missing or not a file");
  dir.Write("unicode/Unihan_Readings.txt.bz2", "not bzip2 at all");
  EXPECT_EQ(ErrorOf([&] { GenerateDataFolder(paths); }),
            "source file unicode/Unihan_Readings.txt.bz2: damaged bzip2 data");

  // A fresh output name shows that a failed run creates neither that folder nor one with the
  // ".partial" suffix.
  paths.out = "fresh";
  EXPECT_NE(ErrorOf([&] { GenerateDataFolder(paths); }), "passes");
  EXPECT_FALSE(fs::exists("fresh"));
  EXPECT_FALSE(fs::exists("fresh.partial"));
  std::ifstream previous("data/veskjnm.mwt");
  std::string content((std::istreambuf_iterator<char>(previous)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "the previous run's database");
  // The first entry listed in data is still the old database file.
  EXPECT_EQ(fs::directory_iterator("data")->path().filename(), "veskjnm.mwt");
}
