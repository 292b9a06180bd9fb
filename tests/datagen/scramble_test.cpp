/*
 * Checks that Scramble and ReadScrambledFile undo each other, and pins the exact shift Scramble
 * applies to each byte.
 */
#include "datagen/scramble.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/temp_dir.h"
#include "tables/scrambled_file.h"

TEST(ScrambleTest, TheDictionarysReaderGetsThePlainTextBack) {
  TempWorkingDir dir;
  Text plain = Gbk("汉字,拼音,笔划数,部首,字元\r\n好,hǎo,6,女,女子\r\n");
  // Appending every byte value from 0 to 255 makes the round trip cover every value the shift can
  // wrap.
  for (int byte = 0; byte < 256; ++byte)
    plain += static_cast<char>(byte);
  dir.Write("scrambled.mwt", Scramble(plain, kScrambleModulus));
  Text read;
  ReadScrambledFile("scrambled.mwt", kScrambleModulus, read);
  EXPECT_EQ(read, plain);
}

TEST(ScrambleTest, StoresEachByteLessItsPositionModuloTheModulus) {
  // Positions 1, 2 and 3 with modulus 3: shifts 1, 2 and 0; the first byte wraps below 0.
  EXPECT_EQ(Scramble(std::string("\x00\x10\x20", 3), 3), std::string("\xFF\x0E\x20", 3));
  EXPECT_EQ(Scramble("", kScrambleModulus), "");
}
