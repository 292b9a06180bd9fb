// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recognizer on the generated median file, with drawings made from the characters' own
// medians: as they are, small and anywhere, with two strokes swapped or joined in one movement,
// a stroke left out or one too many.
#include "handwriting/recognizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/utf8.h"
#include "strokes/median_file.h"
#include "strokes/median_file_format.h"

namespace {

// Every this many characters of the file are tried, some fifty in all.
constexpr size_t kSampleStride = 191;

class RecognizerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    medians_ = std::make_unique<MedianSet>(
        ReadMedianFile((std::filesystem::path(VESKORA_DATA_DIR) / kMedianFileName).string()));
    recognizer_ = std::make_unique<Recognizer>(*medians_);
  }
  static void TearDownTestSuite() {
    recognizer_.reset();
    medians_.reset();
  }

  static Drawing DrawingOf(size_t number) {
    Drawing drawing;
    for (size_t k = 0; k < medians_->StrokeCount(number); ++k) {
      const auto median = medians_->Median(number, k);
      drawing.emplace_back(median.begin(), median.end());
    }
    return drawing;
  }

  // Where the character falls among the candidates, 0 for first, or -1 when not among `count`.
  static int PlaceOf(size_t number, const Drawing& drawing, size_t count = 10) {
    const std::vector<Candidate> candidates = recognizer_->Recognize(drawing, count);
    for (size_t k = 0; k < candidates.size(); ++k) {
      if (candidates[k].character == medians_->Character(number)) return static_cast<int>(k);
    }
    return -1;
  }

  static std::string Name(size_t number) { return DescribeChar(medians_->Character(number)); }

  // Every character of the sample drawn each way `variants` makes of it, with the number of
  // drawings where it comes first and where it comes among the first ten.
  struct Tally {
    int drawings = 0;
    int first = 0;
    int firstTen = 0;
  };
  static Tally Try(const std::function<std::vector<Drawing>(const Drawing&)>& variants) {
    Tally tally;
    for (size_t number = 0; number < medians_->Count(); number += kSampleStride) {
      for (const Drawing& drawing : variants(DrawingOf(number))) {
        const int place = PlaceOf(number, drawing);
        ++tally.drawings;
        tally.first += place == 0;
        tally.firstTen += place >= 0;
      }
    }
    return tally;
  }

  static std::unique_ptr<MedianSet> medians_;
  static std::unique_ptr<Recognizer> recognizer_;
};

std::unique_ptr<MedianSet> RecognizerTest::medians_;
std::unique_ptr<Recognizer> RecognizerTest::recognizer_;

Drawing Moved(Drawing drawing, float scale, StrokePoint shift) {
  for (InkStroke& stroke : drawing) {
    for (StrokePoint& point : stroke)
      point = {point.x * scale + shift.x, point.y * scale + shift.y};
  }
  return drawing;
}

TEST_F(RecognizerTest, KnowsEveryCharacterOfTheFile) {
  EXPECT_EQ(recognizer_->Count(), medians_->Count());
  EXPECT_GT(recognizer_->Count(), 9000u);
}

TEST_F(RecognizerTest, TheMediansThemselvesComeFirstWhateverTheirSizeAndPlace) {
  const Tally tally = Try([](const Drawing& drawing) {
    return std::vector<Drawing>{drawing, Moved(drawing, 0.1f, {0, 0}),
                                Moved(drawing, 0.25f, {700, 20}), Moved(drawing, 3, {-500, 900})};
  });
  EXPECT_EQ(tally.first, tally.drawings);
}

TEST_F(RecognizerTest, TheSameDrawingLargeOrSmallGivesTheSameCandidates) {
  for (size_t number = 0; number < medians_->Count(); number += 2 * kSampleStride) {
    const Drawing drawing = DrawingOf(number);
    const std::vector<Candidate> large = recognizer_->Recognize(Moved(drawing, 4, {0, 0}), 5);
    const std::vector<Candidate> small = recognizer_->Recognize(Moved(drawing, 0.05f, {3, 3}), 5);
    ASSERT_EQ(large.size(), 5u);
    ASSERT_EQ(small.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(large[k].character, small[k].character) << Name(number) << " " << k;
      EXPECT_NEAR(large[k].cost, small[k].cost, 1e-3) << Name(number) << " " << k;
    }
  }
}

TEST_F(RecognizerTest, TwoStrokesWrittenInTheWrongOrderStillComeFirst) {
  const Tally tally = Try([](const Drawing& drawing) {
    std::vector<Drawing> swapped;
    for (size_t k = 0; k + 1 < drawing.size(); ++k) {
      swapped.push_back(drawing);
      std::swap(swapped.back()[k], swapped.back()[k + 1]);
    }
    return swapped;
  });
  EXPECT_GT(tally.drawings, 400);
  EXPECT_EQ(tally.first, tally.drawings);
}

// A join can make another character: 浯 with the last two strokes of 氵 joined is 语.
TEST_F(RecognizerTest, TwoStrokesJoinedInOneMovementStillComeFirst) {
  const Tally tally = Try([](const Drawing& drawing) {
    std::vector<Drawing> joined;
    for (size_t k = 0; k + 1 < drawing.size(); ++k) {
      Drawing one = drawing;
      one[k].insert(one[k].end(), one[k + 1].begin(), one[k + 1].end());
      one.erase(one.begin() + static_cast<long>(k) + 1);
      joined.push_back(std::move(one));
    }
    return joined;
  });
  EXPECT_GT(tally.drawings, 400);
  EXPECT_GE(tally.first, tally.drawings * 99 / 100);
  EXPECT_EQ(tally.firstTen, tally.drawings);
}

// Leaving out a stroke can make another character: 王 without its last stroke is 干, 日 without
// its middle one is 口. Most stay first and nearly all among the first ten.
TEST_F(RecognizerTest, AStrokeLeftOutStaysNearTheTop) {
  const Tally tally = Try([](const Drawing& drawing) {
    std::vector<Drawing> fewer;
    for (size_t k = 0; drawing.size() > 1 && k < drawing.size(); ++k) {
      fewer.push_back(drawing);
      fewer.back().erase(fewer.back().begin() + static_cast<long>(k));
    }
    return fewer;
  });
  EXPECT_GT(tally.first, tally.drawings * 88 / 100);
  EXPECT_GT(tally.firstTen, tally.drawings * 97 / 100);
}

TEST_F(RecognizerTest, AStrokeTooManyStaysNearTheTop) {
  const Tally tally = Try([](const Drawing& drawing) {
    // A turning stroke written as two, split at its middle point, and a stray tick.
    std::vector<Drawing> more;
    for (size_t k = 0; k < drawing.size(); ++k) {
      const InkStroke& stroke = drawing[k];
      if (stroke.size() < 3) continue;
      Drawing split = drawing;
      const long middle = static_cast<long>(stroke.size() / 2);
      split[k] = InkStroke(stroke.begin(), stroke.begin() + middle + 1);
      split.insert(split.begin() + static_cast<long>(k) + 1,
                   InkStroke(stroke.begin() + middle, stroke.end()));
      more.push_back(std::move(split));
    }
    Drawing ticked = drawing;
    const StrokePoint at = drawing.back().back();
    ticked.push_back({at, {at.x + 30, at.y + 20}});
    more.push_back(std::move(ticked));
    return more;
  });
  EXPECT_GT(tally.first, tally.drawings * 85 / 100);
  EXPECT_GT(tally.firstTen, tally.drawings * 97 / 100);
}

TEST_F(RecognizerTest, ADrawingWithoutInkHasNoCandidatesAndATapHasSome) {
  EXPECT_TRUE(recognizer_->Recognize({}, 10).empty());
  EXPECT_TRUE(recognizer_->Recognize({{}, {}}, 10).empty());
  EXPECT_TRUE(recognizer_->Recognize(DrawingOf(0), 0).empty());
  EXPECT_EQ(recognizer_->Recognize({{{3, 4}}}, 10).size(), 10u);
  EXPECT_EQ(recognizer_->Recognize({{{3, 4}}, {{3, 4}, {3, 4}}, {{3, 4}}}, 10).size(), 10u);
}

TEST_F(RecognizerTest, MoreStrokesThanAnyCharacterHasStillGiveCandidates) {
  Drawing scribble;
  for (int k = 0; k < 200; ++k)
    scribble.push_back({{k * 5.0f, 0}, {k * 5.0f, 300}});
  EXPECT_EQ(recognizer_->Recognize(scribble, 20).size(), 20u);
}

}  // namespace
