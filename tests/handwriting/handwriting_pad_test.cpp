// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pad's model on a median file of four simple characters in a working folder of its own.
#include "handwriting/handwriting_pad.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/median_file_bytes.h"
#include "support/temp_dir.h"

namespace {

const InkStroke kAcross = {{10, 50}, {50, 48}, {90, 50}};
const InkStroke kDown = {{50, 10}, {50, 90}};
const InkStroke kSlant = {{80, 15}, {25, 85}};

class HandwritingPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("vesksx.dat", MedianFileOf(FourSimpleCharacters()));
    pad.SetChangeListener([this] { ++changes; });
  }

  char32_t First() const { return pad.Candidates().empty() ? 0 : pad.Candidates().front(); }

  TempWorkingDir dir;
  HandwritingPad pad;
  int changes = 0;
};

TEST_F(HandwritingPadTest, EveryStrokeUndoAndClearReadsTheCandidatesAnew) {
  pad.Open();
  ASSERT_TRUE(pad.Ready());
  EXPECT_TRUE(pad.Candidates().empty());
  pad.AddStroke(kAcross);
  EXPECT_EQ(First(), U'一');
  EXPECT_EQ(pad.Candidates().size(), 4u);  // every character the file has, the likest first
  pad.AddStroke(kDown);
  EXPECT_EQ(First(), U'十');
  EXPECT_EQ(pad.Strokes(), (Drawing{kAcross, kDown}));
  pad.Undo();
  EXPECT_EQ(First(), U'一');
  pad.Clear();
  EXPECT_TRUE(pad.Strokes().empty());
  EXPECT_TRUE(pad.Candidates().empty());
  const int before = changes;
  pad.Undo();
  pad.Clear();
  pad.AddStroke({});
  EXPECT_EQ(changes, before);  // nothing to undo or clear, and a stroke without points
  EXPECT_EQ(before, 5);        // the opening, two strokes, the undo and the clear
}

TEST_F(HandwritingPadTest, APickGivesTheDictionarysTextAndClearsThePad) {
  pad.Open();
  pad.AddStroke(kAcross);
  pad.AddStroke(kDown);
  EXPECT_EQ(pad.Pick(pad.Candidates().size()), std::nullopt);
  EXPECT_EQ(pad.Strokes().size(), 2u);
  EXPECT_EQ(pad.Pick(0), Gbk("十"));
  EXPECT_TRUE(pad.Strokes().empty());
  EXPECT_TRUE(pad.Candidates().empty());
  EXPECT_EQ(pad.Pick(0), std::nullopt);
}

TEST_F(HandwritingPadTest, ACharacterBeyondGbkIsOfferedButStaysOnThePadWhenPicked) {
  pad.Open();
  pad.AddStroke(kSlant);
  ASSERT_EQ(First(), U'𠀀');
  EXPECT_EQ(pad.Pick(0), std::nullopt);
  EXPECT_EQ(pad.Unlisted(), U'𠀀');
  EXPECT_EQ(pad.Strokes().size(), 1u);
  EXPECT_EQ(First(), U'𠀀');
  pad.Undo();
  EXPECT_EQ(pad.Unlisted(), std::nullopt);
}

TEST_F(HandwritingPadTest, AFileThatCannotBeReadIsToldAndThePadStillTakesStrokes) {
  dir.Write("vesksx.dat", "VSX1 and nothing of use");
  pad.Open();
  EXPECT_FALSE(pad.Ready());
  EXPECT_EQ(pad.LoadError(), "Not a valid median file: more characters than the file holds");
  pad.AddStroke(kAcross);
  EXPECT_EQ(pad.Strokes().size(), 1u);
  EXPECT_TRUE(pad.Candidates().empty());

  std::filesystem::remove("vesksx.dat");
  pad.Open();
  ASSERT_TRUE(pad.LoadError());
  EXPECT_EQ(pad.LoadError()->rfind("Cannot open file", 0), 0u) << *pad.LoadError();

  // Put back, the file is read when the pad next opens, and the ink so far is recognized.
  dir.Write("vesksx.dat", MedianFileOf(FourSimpleCharacters()));
  pad.Open();
  EXPECT_TRUE(pad.Ready());
  EXPECT_FALSE(pad.LoadError());
  EXPECT_EQ(First(), U'一');
}

}  // namespace
