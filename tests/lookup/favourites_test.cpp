// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites from the form: the toggle marks the character shown, the list shows what is known
// of each, and nothing is read before a character is shown.
#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/disk_files.h"
#include "support/started_form.h"

namespace {

class FavouritesTest : public StartedFormTest {
 protected:
  std::string Favourites() {
    std::string text;
    for (const KeptCharacter& entry : form.Favourites1.Characters()) {
      text += GbkToUtf8(entry.character);
    }
    return text;
  }
};

TEST_F(FavouritesTest, TheToggleMarksAndUnmarksTheCharacterShown) {
  form.BitBtn15Click();  // the panel shows no character yet, only its placeholder
  EXPECT_EQ(Favourites(), "");
  EXPECT_FALSE(form.ShownIsFavourite());

  form.LookUp(Gbk("好"));
  form.BitBtn15Click();
  EXPECT_TRUE(form.ShownIsFavourite());
  form.BitBtn8Click();
  Select(Gbk("★"));
  form.StringGrid1DblClick();
  EXPECT_FALSE(form.ShownIsFavourite());
  form.BitBtn15Click();
  EXPECT_EQ(Favourites(), "好★");
  form.BitBtn10Click();
  EXPECT_TRUE(form.ShownIsFavourite());
  form.BitBtn15Click();
  EXPECT_EQ(Favourites(), "★");

  // A listing clears the panel's character: the toggle has nothing to mark.
  form.BitBtn1Click();
  Select(Gbk("hǎo"));
  form.StringGrid1DblClick();
  EXPECT_EQ(form.ShownCharacter(), "");
  form.BitBtn15Click();
  EXPECT_EQ(Favourites(), "★");
}

TEST_F(FavouritesTest, NothingIsReadBeforeACharacterIsShown) {
  const std::filesystem::path file = dir.Path() / "state" / "favourites.txt";
  std::filesystem::create_directories(file.parent_path());
  WriteBytes(file, "damaged");
  std::vector<StateNotice> notices;
  form.Favourites1.SetNoticeListener([&](const StateNotice& notice) { notices.push_back(notice); });
  form.Favourites1.KeepIn(file);

  form.BitBtn1Click();
  EXPECT_FALSE(form.ShownIsFavourite());
  form.BitBtn15Click();
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(ReadBytes(file), "damaged");

  form.LookUp(Gbk("好"));
  EXPECT_FALSE(form.ShownIsFavourite());
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(FavouritesTest, TheListMovesRemovesAndShowsWhatIsKnownOfEach) {
  for (const char* character : {"好", "吗", "丂", "★"}) {
    form.LookUp(Gbk(character));
    form.BitBtn15Click();
  }
  form.MoveFavourite(Gbk("★"), -2);
  form.RemoveFavourite(Gbk("吗"));
  const std::vector<CharacterCard> cards = form.FavouriteCards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].character, "好");
  EXPECT_EQ(cards[0].pinyin, "hǎo, hào");
  EXPECT_EQ(cards[1].character, "★");
  EXPECT_EQ(cards[1].codePoint, "U+2605");
  EXPECT_EQ(cards[2].character, "丂");
  EXPECT_EQ(cards[2].strokes, "2");
}

}  // namespace
