// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-FileCopyrightText: 1991-2022 Unicode, Inc. (the lines quoted from Unihan)
// SPDX-FileCopyrightText: MDBG and the CC-CEDICT contributors (the entries quoted from CC-CEDICT)
// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-DFS-2016 AND CC-BY-SA-4.0

// The readers of the source files: what they take from good input, and a clear error, never a
// crash, on damaged input.
#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "datagen/datagen_error.h"
#include "datagen/error_of.h"
#include "datagen/sources/cedict.h"
#include "datagen/sources/cjk_decomp.h"
#include "datagen/sources/cjk_radicals.h"
#include "datagen/sources/hanzi_writer_data.h"
#include "datagen/sources/source_files.h"
#include "datagen/sources/unihan.h"
#include "support/temp_dir.h"

namespace {

// Compresses text as one bzip2 stream at block size 9. The buffer is the text plus one percent
// plus 600 bytes, the room bzip2 documents as enough, and it is cut back to the size the call
// reports.
std::string Bz2(const std::string& text) {
  std::string out(text.size() + text.size() / 100 + 600, '\0');
  unsigned size = static_cast<unsigned>(out.size());
  EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(text.data()),
                                     static_cast<unsigned>(text.size()), 9, 0, 0),
            BZ_OK);
  out.resize(size);
  return out;
}

// Builds a radicals file after a comment line: each number from 1 to 214 maps to its own ideograph
// above U+4E00, plus one primed 149' line.
std::string AllRadicals() {
  std::string text = "# CJKRadicals\n";
  for (int number = 1; number <= 214; ++number) {
    char line[32];
    std::snprintf(line, sizeof line, "%d; 2F00; %X\n", number, 0x4E00 + number);
    text += line;
  }
  return text + "149'; 2EC8; 8BA0\n";
}

}  // namespace

// Comment and blank lines are skipped, a CRLF ending does not reach the value, and a character
// with no lines is not found.
TEST(UnihanTest, KeepsTheFieldsItNeedsAndRefusesOtherLines) {
  Unihan unihan;
  unihan.AddFile(
      "# comment\n\nU+597D\tkMandarin\thǎo\r\nU+597D\tkCantonese\thou2\n"
      "U+597D\tkTotalStrokes\t6\n",
      "Unihan_Readings.txt");
  ASSERT_NE(unihan.Find(U'好'), nullptr);
  EXPECT_EQ(unihan.Find(U'好')->mandarin, "hǎo");
  EXPECT_EQ(unihan.Find(U'好')->totalStrokes, "6");
  EXPECT_EQ(unihan.Find(U'女'), nullptr);

  for (const char* bad : {"U+597D kMandarin hǎo", "U+597D\tkMandarin", "X+597D\tkMandarin\thǎo",
                          "U+59ZD\tkMandarin\thǎo", "U+FFFFFFF\tkMandarin\thǎo"}) {
    EXPECT_EQ(ErrorOf([&] { unihan.AddFile(std::string("#\n") + bad, "Unihan_Readings.txt"); }),
              "Unihan_Readings.txt line 2: not a Unihan line (damaged file?)")
        << bad;
  }
  // Tokens that are no code point are skipped, and text after the hex digits, such as <kFenn, is
  // dropped.
  EXPECT_EQ(ParseCodePointList("U+767C U+9AEE<kFenn U+zz"), U"發髮");
}

TEST(CjkRadicalsTest, GivesTheIdeographOfARadicalAndItsSimplifiedForm) {
  CjkRadicals radicals(AllRadicals(), "CJKRadicals.txt");
  // One and two primes both resolve to the 149' line here; a number past 214 or with a trailing
  // letter gives nothing, and RadicalNumber drops primes.
  EXPECT_EQ(radicals.Ideograph("149'"), U'讠');
  EXPECT_EQ(radicals.Ideograph("149''"), U'讠');
  EXPECT_FALSE(radicals.Ideograph("215"));
  EXPECT_FALSE(radicals.Ideograph("1x"));
  EXPECT_EQ(RadicalNumber("85'"), 85);
  EXPECT_EQ(RadicalNumber("0"), 0);
}

TEST(CjkRadicalsTest, RefusesADamagedFile) {
  std::string text = AllRadicals();
  std::string missing =
      text.substr(0, text.find("\n85;") + 1) + text.substr(text.find("\n86;") + 1);
  EXPECT_EQ(ErrorOf([&] { CjkRadicals(missing, "CJKRadicals.txt"); }),
            "CJKRadicals.txt: radical 85 is missing (damaged file?)");
  EXPECT_EQ(ErrorOf([&] { CjkRadicals("1; 2F00\n", "CJKRadicals.txt"); }),
            "CJKRadicals.txt line 1: not a radical line (damaged file?)");
  EXPECT_EQ(ErrorOf([&] { CjkRadicals("1; 2F00; 4E0G\n", "CJKRadicals.txt"); }),
            "CJKRadicals.txt line 1: not a radical line (damaged file?)");
}

TEST(CedictTest, ReadsEntriesAndTheReleaseDate) {
  Cedict cedict = ParseCedict(
      "# CC-CEDICT\n#! date=2026-09-10T07:14:51Z\n"
      "好 好 [hao3] /good/appropriate; proper/\n"
      "發展 发展 [fa1 zhan3] /development/to develop/\n",
      "cedict_ts.u8.js");
  // Only the day is kept from the timestamp of the #! date line.
  EXPECT_EQ(cedict.date, "2026-09-10");
  ASSERT_EQ(cedict.entries.size(), 2u);
  EXPECT_EQ(cedict.entries[1].traditional, U"發展");
  EXPECT_EQ(cedict.entries[1].simplified, U"发展");
  EXPECT_EQ(cedict.entries[1].syllables, (std::vector<std::string>{"fa1", "zhan3"}));
  // Glosses are split on slashes, so a semicolon stays inside one gloss.
  EXPECT_EQ(cedict.entries[0].glosses, (std::vector<std::string>{"good", "appropriate; proper"}));
}

TEST(CedictTest, RefusesLinesThatAreNoEntry) {
  // The bad lines lack the brackets, the slashes or a headword, pair headwords of unequal length,
  // give an empty gloss list, or start with a byte that is not UTF-8.
  for (const char* bad : {"好 好 hao3 /good/", "好 好 [hao3] good", "好 [hao3] /good/",
                          "好 好好 [hao3] /good/", "好 好 [hao3] //", "\xff 好 [hao3] /good/"}) {
    EXPECT_EQ(ErrorOf([&] { ParseCedict(std::string("# x\n") + bad + "\n", "cedict_ts.u8.js"); }),
              "cedict_ts.u8.js line 2: not a CC-CEDICT entry (damaged file?)")
        << bad;
  }
  EXPECT_EQ(ErrorOf([] { ParseCedict("# only comments\n", "cedict_ts.u8.js"); }),
            "cedict_ts.u8.js: holds no entries");
}

TEST(SourceFilesTest, UnwrapsTheJavaScriptModuleAndRefusesAnythingElse) {
  TempWorkingDir dir;
  dir.Write("good.js", "module.exports = `a:c()\nb:c()`;\n");
  // Only the text between the backquotes is returned; the semicolon and the newline after it are
  // accepted.
  EXPECT_EQ(ReadJsTemplateModule("good.js"), "a:c()\nb:c()");
  const std::pair<const char*, const char*> bad[] = {
      {"exports = `a`;", "does not open with module.exports = `"},
      {"module.exports = `a", "the text is never closed"},
      {"module.exports = `a`; more", "something follows the text"},
      {"module.exports = `a${b}c`;", "the text holds escapes or substitutions"},
      {"module.exports = `a\\`b`;", "the text holds escapes or substitutions"},
  };
  // Each case rewrites bad.js before reading it, so every error names the same file.
  for (const auto& [content, why] : bad) {
    dir.Write("bad.js", content);
    EXPECT_EQ(ErrorOf([] { ReadJsTemplateModule("bad.js"); }),
              std::string("source file bad.js: ") + why)
        << content;
  }
  EXPECT_EQ(ErrorOf([] { ReadJsTemplateModule("missing.js"); }),
            "source file missing.js: missing or not a file");
}

TEST(SourceFilesTest, DecompressesEveryBzip2StreamAndRefusesDamage) {
  TempWorkingDir dir;
  // Two streams written one after the other decompress to both texts in order.
  dir.Write("two.bz2", Bz2("U+597D\tkMandarin\thǎo\n") + Bz2("U+5973\tkMandarin\tnǚ\n"));
  EXPECT_EQ(ReadBz2File("two.bz2"), "U+597D\tkMandarin\thǎo\nU+5973\tkMandarin\tnǚ\n");

  // 5000 repeated bytes compress to a short stream; half of it ends early, and flipping bits in
  // its middle damages it.
  std::string whole = Bz2(std::string(5000, 'x'));
  dir.Write("short.bz2", whole.substr(0, whole.size() / 2));
  EXPECT_EQ(ErrorOf([] { ReadBz2File("short.bz2"); }),
            "source file short.bz2: bzip2 data ends early");
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 0x55;
  dir.Write("flipped.bz2", flipped);
  EXPECT_EQ(ErrorOf([] { ReadBz2File("flipped.bz2"); }),
            "source file flipped.bz2: damaged bzip2 data");
  // Plain text under a .bz2 name is refused rather than passed through.
  dir.Write("plain.bz2", "U+597D\tkMandarin\thǎo\n");
  EXPECT_EQ(ErrorOf([] { ReadBz2File("plain.bz2"); }), "source file plain.bz2: damaged bzip2 data");
  dir.Write("big.bz2", Bz2(std::string(100000, 'x')));
  // The second argument caps the decompressed size, so 100000 bytes against a cap of 1000 is
  // refused.
  EXPECT_EQ(ErrorOf([] { ReadBz2File("big.bz2", 1000); }),
            "source file big.bz2: decompresses to more than any source could be");
}

// Whatever the bytes, every reader either reads them or says the file is damaged; the changed
// samples take both ways.
TEST(SourceReadersTest, SurviveAnyBytes) {
  const std::string samples[] = {
      "U+597D\tkMandarin\thǎo\nU+597D\tkTotalStrokes\t6\n",
      AllRadicals(),
      "湖:a(氵,胡)\n胡:a(古,月)\n38080:a(弓,殳)\n",
      "好 好 [hao3] /good/appropriate/\n發 发 [fa1] /to send out/\n",
      R"({"strokes": ["M 1 2 Q 3 4 5 6 L 7 8 C 1 2 3 4 5 6 Z"], "medians": [[[1, 2], [3.5, 4]]],
          "radStrokes": [0]})",
  };
  const std::function<void(const std::string&)> readers[] = {
      [](const std::string& bytes) { Unihan().AddFile(bytes, "fuzz"); },
      [](const std::string& bytes) { CjkRadicals(bytes, "fuzz"); },
      [](const std::string& bytes) { DecompositionTable(bytes, "fuzz"); },
      [](const std::string& bytes) { ParseCedict(bytes, "fuzz"); },
      [](const std::string& bytes) { ParseHanziWriterCharacter(bytes, "fuzz"); },
  };
  constexpr size_t kReaders = std::size(readers);
  // round % kReaders picks the sample and the reader together, so the two arrays must stay the
  // same length.
  static_assert(std::size(samples) == kReaders);
  int read[kReaders] = {};
  int refused[kReaders] = {};
  // A fixed seed makes every run change the same bytes, so a failure repeats.
  std::mt19937 random(4);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = samples[round % kReaders];
    // Each round makes one to eight changes: overwrite a byte, erase one to four bytes, or insert
    // a byte.
    int changes = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < changes; ++k) {
      size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes.erase(at, 1 + random() % 4);
          break;
        default:
          bytes.insert(at, 1, static_cast<char>(random()));
          break;
      }
      // An emptied string is refilled so the next random() % bytes.size() never divides by zero.
      if (bytes.empty()) bytes = "x";
    }
    const size_t reader = round % kReaders;
    // Only DatagenError counts as a refusal; any other exception leaves the test and fails it.
    try {
      readers[reader](bytes);
      ++read[reader];
    } catch (const DatagenError&) {
      ++refused[reader];
    }
  }
  // Both counts above zero show the changes reach the error paths yet leave some inputs readable.
  for (size_t reader = 0; reader < kReaders; ++reader) {
    EXPECT_GT(read[reader], 0) << reader;
    EXPECT_GT(refused[reader], 0) << reader;
  }
}
