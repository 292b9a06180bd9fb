// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Favourites written out in each format and taken in from any text, on the small dictionary.
#include "lookup/favourites_transfer.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/disk_files.h"
#include "support/started_form.h"

namespace {

// Keeps a favourites list of its own in a file under the test directory, apart from the form's
// lists, while ListBox0 supplies the records each card is built from.
class FavouritesTransferTest : public StartedFormTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first and shows the form before the list is given its file.
    StartedFormTest::SetUp();
    favourites.KeepIn(dir.Path() / "favourites.txt");
  }
  void Keep(std::initializer_list<std::string_view> characters) {
    const std::vector<Text> gbk = GbkTexts(characters);
    // Characters are added under one fixed day.
    favourites.Change([&](CharacterList& list) { return AddCharacters(list, gbk, "2026-12-13"); });
  }
  std::string Kept(KeptCharacters& list) {
    std::string text;
    for (const KeptCharacter& entry : list.Characters())
      text += GbkToUtf8(entry.character);
    return text;
  }
  std::string Export(const char* name) {
    const std::filesystem::path file = dir.Path() / name;
    // The format follows the file name, and the call returns nothing on success; the dereference
    // needs a name whose format is known.
    EXPECT_FALSE(ExportFavourites(favourites, form.ListBox0, file, *ExportFormatOf(file)));
    return ReadBytes(file);
  }

  KeptCharacters favourites{ListKind::kFavourites};
};

TEST_F(FavouritesTransferTest, EachFormatHoldsTheFavouritesInTheirOrder) {
  Keep({"马", "好", "丂", "★"});
  // CSV ends lines in CR LF, quotes a field holding a comma and leaves unknown fields empty.
  EXPECT_EQ(Export("cards.csv"),
            "character,pinyin,strokes,radical,codepoint,meaning\r\n"
            "马,mǎ,3,马,U+9A6C,\r\n"
            "好,\"hǎo, hào\",6,女,U+597D,\r\n"
            "丂,,2,一,U+4E02,\r\n"
            "★,,,,U+2605,\r\n");
  EXPECT_EQ(Export("cards.tsv"),
            "马\tmǎ\tveskora\n"
            "好\thǎo, hào\tveskora\n"
            "丂\t\tveskora\n"
            "★\t\tveskora\n");
  // An upper-case extension still selects plain text: one character per LF-ended line.
  EXPECT_EQ(Export("list.TXT"), "马\n好\n丂\n★\n");
}

TEST_F(FavouritesTransferTest, CharactersWrittenOutAsTextAndTakenInAgainAreTheSameFavourites) {
  Keep({"湖", "马", "好", "丂", "口"});
  Export("list.txt");
  KeptCharacters other(ListKind::kFavourites);
  other.KeepIn(dir.Path() / "other.txt");
  // Both a missing file error and a missing report would stop the test before the count is read.
  const ImportOutcome outcome = ImportFavouritesFrom(other, form.ListBox0, dir.Path() / "list.txt");
  ASSERT_FALSE(outcome.fileError);
  ASSERT_TRUE(outcome.report);
  EXPECT_EQ(outcome.report->added, 5);
  EXPECT_EQ(Kept(other), "湖马好丂口");
}

TEST_F(FavouritesTransferTest, TakingInMixedTextAddsTheKnownCharactersNotKeptYetInOrder) {
  Keep({"妈"});
  const std::optional<ImportReport> report = ImportFavourites(
      favourites, form.ListBox0, "\xEF\xBB\xBFHello 你好！马马 𠀀 ★ ǎ 妈\r\n丂口。好");
  ASSERT_TRUE(report);
  EXPECT_EQ(report->added, 4);
  EXPECT_EQ(report->alreadyKept, 1);
  EXPECT_EQ(report->unknown, U"你𠀀");  // 你 has no record; 𠀀 is no GBK character
  EXPECT_EQ(Kept(favourites), "妈好马丂口");
  KeptCharacters reread(ListKind::kFavourites);
  // Reading the same file again shows the additions were written to disk.
  reread.KeepIn(favourites.File());
  EXPECT_EQ(Kept(reread), "妈好马丂口");
}

TEST_F(FavouritesTransferTest, ATextThatIsNotUtf8AddsNothing) {
  Keep({"妈"});
  const std::string before = ReadBytes(favourites.File());
  // GBK bytes are not valid UTF-8, so no report comes back and neither the list nor its file
  // changes.
  EXPECT_FALSE(ImportFavourites(favourites, form.ListBox0, Gbk("你好马")));
  EXPECT_EQ(Kept(favourites), "妈");
  EXPECT_EQ(ReadBytes(favourites.File()), before);
}

TEST_F(FavouritesTransferTest, AFileThatCannotBeReadOrWrittenIsAnError) {
  Keep({"好"});
  // A missing file reports the system error; a directory given as the file also fails.
  EXPECT_EQ(ImportFavouritesFrom(favourites, form.ListBox0, dir.Path() / "missing.txt").fileError,
            std::errc::no_such_file_or_directory);
  EXPECT_TRUE(ImportFavouritesFrom(favourites, form.ListBox0, dir.Path()).fileError);
  // A non-empty error code is returned when the target folder does not exist, and the list stays
  // as it was.
  EXPECT_TRUE(ExportFavourites(favourites, form.ListBox0, dir.Path() / "no folder" / "list.txt",
                               ExportFormat::kText));
  EXPECT_EQ(Kept(favourites), "好");
}

}  // namespace
