// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/scrambled_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "platform/string_list.h"
#include "support/temp_dir.h"

using namespace std::string_literals;

namespace {

// Works like ErrorOf, but passes the text out and answers "read" when no PlatformError is raised.
std::string ReadErrorOf(const Text& name, int modulus, Text& text) {
  try {
    ReadScrambledFile(name, modulus, text);
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "read";
}

}  // namespace

TEST(ReadScrambledFileTest, UndoesTheShiftOfEachPosition) {
  TempWorkingDir dir;
  const Text plain = Gbk("啊,a,1,阿\r\n吖,a,6,口\r\n");
  const std::string stored = ScrambleText(plain, kScrambleModulus);
  // Positions count from 1, so the byte at index i is lowered by (i + 1) modulo the modulus.
  EXPECT_EQ(stored[0], plain[0] - 1);  // position 1 is shifted by one
  EXPECT_EQ(stored[1], plain[1] - 2);  // the two bytes of a character by different amounts
  EXPECT_EQ(stored[12], plain[12]);    // position m is stored unchanged
  dir.Write("veskjnm.mwt", stored);
  Text text = "old";
  // Reading adds each shift back and replaces the caller's old text.
  ReadScrambledFile("veskjnm.mwt", kScrambleModulus, text);
  EXPECT_EQ(text, plain);
}

TEST(ReadScrambledFileTest, SumWrapsAroundAndTheShiftRunsOnAcrossBlocks) {
  TempWorkingDir dir;
  dir.Write("wrap", "\xFF\xFF\xFF");
  Text text;
  ReadScrambledFile("wrap", 3, text);
  EXPECT_EQ(text, "\x00\x01\xFF"s);  // FF at remainder r reads as r - 1; remainder 0 unchanged

  // A long text checks that the shift keeps counting from the start of the file over its whole
  // length.
  Text large(200001, 'x');
  dir.Write("large", ScrambleText(large, 7));
  ReadScrambledFile("large", 7, text);
  EXPECT_EQ(text, large);
}

TEST(ScrambleTextTest, StoresEachByteLessItsPositionModuloTheModulus) {
  // Positions 1, 2 and 3 with modulus 3: shifts 1, 2 and 0; the first byte wraps below 0.
  EXPECT_EQ(ScrambleText("\x00\x10\x20"s, 3), "\xFF\x0E\x20"s);
  EXPECT_EQ(ScrambleText("", kScrambleModulus), "");
  Text everyByte;
  // All 256 byte values go through a write and a read unchanged, which covers wraps in both
  // directions.
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  TempWorkingDir dir;
  dir.Write("scrambled", ScrambleText(everyByte, kScrambleModulus));
  Text read;
  ReadScrambledFile("scrambled", kScrambleModulus, read);
  EXPECT_EQ(read, everyByte);
}

TEST(ReadScrambledFileTest, EmptyFileGivesTheEmptyText) {
  TempWorkingDir dir;
  dir.Write("empty", "");
  Text text = "old";
  // An empty file still replaces the old text.
  ReadScrambledFile("empty", kScrambleModulus, text);
  EXPECT_EQ(text, "");
}

TEST(ReadScrambledFileTest, FailuresLeaveTheCallersTextAlone) {
  TempWorkingDir dir;
  std::filesystem::create_directory("folder");
  dir.Write("data", "abc");
  Text text = "old";
  EXPECT_EQ(ReadErrorOf("missing", kScrambleModulus, text), "File not found");
  EXPECT_EQ(ReadErrorOf("folder", kScrambleModulus, text), "File access denied");
  // A zero modulus fails before the text is touched, as the missing file and the directory do.
  EXPECT_EQ(ReadErrorOf("data", 0, text), "Division by zero");
  EXPECT_EQ(text, "old");
}

TEST(ReadScrambledFileTest, ReadOnlyFileLoads) {
  TempWorkingDir dir;
  dir.Write("installed", ScrambleText("plain", kScrambleModulus));
  // With read permission only, loading still succeeds.
  chmod("installed", 0444);
  Text text;
  ReadScrambledFile("installed", kScrambleModulus, text);
  EXPECT_EQ(text, "plain");
}

TEST(StringToStreamTest, LengthThenBytesThenPositionFour) {
  MemoryStream stream;
  StringToStream("abc", stream);
  // Writing leaves the stream at 4, just past the length, not at its end. After Seek(0), the
  // stream reads back a four-byte little-endian length and then the bytes.
  EXPECT_EQ(stream.Position(), 4u);
  stream.Seek(0);
  EXPECT_EQ(stream.Remaining(),
            "\x03\x00\x00\x00"
            "abc"s);
}

TEST(StringToStreamTest, ListLoadsExactlyTheLines) {
  MemoryStream stream;
  // A CR LF pair, a lone CR and a lone LF each end one line, and the final line end adds no empty
  // line.
  StringToStream("a\r\nb\rc\n", stream);
  StringList lines;
  lines.LoadFromStream(stream);
  EXPECT_EQ(lines.Items(), (std::vector<Text>{"a", "b", "c"}));

  MemoryStream empty;
  StringToStream("", empty);
  // An empty text still writes its four-byte length, which loads as no lines.
  EXPECT_EQ(empty.Size(), 4u);
  lines.LoadFromStream(empty);
  EXPECT_EQ(lines.Count(), 0);
}
