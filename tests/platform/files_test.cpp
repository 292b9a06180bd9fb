// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/temp_dir.h"

namespace {

// Returns the open error's message, or "opened" when construction succeeds; the file then closes
// at the end of the try block.
std::string OpenErrorOf(const Text& name) {
  try {
    ReadOnlyFile file(name);
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "opened";
}

}  // namespace

// A dot inside the directory part and a name after `c:` give no extension. A trailing dot gives
// ".", and the case of the extension is kept.
TEST(FilesTest, ExtensionFollowsTheLastDotAfterTheLastSeparator) {
  struct Case {
    const char* name;
    const char* extension;
  };
  const Case cases[] = {{"veskpy.dhf", ".dhf"}, {"a.b.DBF", ".DBF"}, {"dir.x/name", ""},
                        {"c:name", ""},         {"noext", ""},       {"x.", "."}};
  for (const Case& c : cases) EXPECT_EQ(ExtractFileExt(c.name), c.extension) << c.name;
}

// The name is passed as GBK, but the file on disk carries the UTF-8 name. `FileExists` and
// `ReadWholeFile` both accept the GBK form.
TEST(FilesTest, GbkNamesAreUtf8OnDisk) {
  TempWorkingDir dir;
  const Text name = Gbk("vesk说明.txt");
  dir.Write(name, "help");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "vesk说明.txt"));
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(ReadWholeFile(name), "help");
}

// A directory cannot be opened: its error is "File access denied", and `FileExists` reports false
// for it. Mode 0444 still opens, while mode 0 is denied unless the process runs as root.
TEST(FilesTest, OpenErrors) {
  TempWorkingDir dir;
  std::filesystem::create_directory("folder");
  EXPECT_EQ(OpenErrorOf("missing"), "File not found");
  EXPECT_EQ(OpenErrorOf("folder"), "File access denied");
  EXPECT_FALSE(FileExists("folder"));
  dir.Write("readonly", "x");
  chmod("readonly", 0444);
  EXPECT_EQ(OpenErrorOf("readonly"), "opened");  // installed data files are read-only
  if (geteuid() != 0) {                          // root reads every file
    chmod("readonly", 0);
    EXPECT_EQ(OpenErrorOf("readonly"), "File access denied");
  }
}

// Asking for 4 bytes from a 3-byte file throws instead of returning a short read.
TEST(FilesTest, ReadingPastTheEndFails) {
  TempWorkingDir dir;
  dir.Write("short", "abc");
  ReadOnlyFile file("short");
  char buffer[4];
  try {
    file.ReadExactly(buffer, 4);
    ADD_FAILURE();
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.Message(), "Read beyond end of file");
  }
}

// The message is GBK, so it is turned to UTF-8 to compare. It names the absolute path under the
// working directory, followed by the system's reason.
TEST(FilesTest, WholeFileErrorNamesTheFullPathAndReason) {
  TempWorkingDir dir;
  try {
    ReadWholeFile(Gbk("《Tarnel》使用说明.txt"));
    ADD_FAILURE();
  } catch (const PlatformError& error) {
    std::string fullPath = (dir.Path() / "《Tarnel》使用说明.txt").string();
    EXPECT_EQ(GbkToUtf8(error.Message()),
              "Cannot open file \"" + fullPath + "\". No such file or directory");
  }
}
