// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/stroke_order.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/translation.h"

namespace {

// Each stroke takes 500 ms: 2875 ms is five whole strokes and 375 ms of the sixth, a part of 0.75,
// and 3000 ms finishes all six; a character of no strokes is finished at once.
TEST(StrokeOrderTest, EachStrokeGrowsForHalfASecondThenTheCharacterRestsWhole) {
  const struct {
    int elapsed;
    int strokes;
    StrokeOrderFrame frame;
  } cases[] = {
      {-40, 6, {0, 0, false}},   // a clock that has not started
      {0, 6, {0, 0, false}},
      {250, 6, {0, 0.5f, false}},
      {500, 6, {1, 0, false}},
      {2875, 6, {5, 0.75f, false}},
      {3000, 6, {6, 0, true}},
      {60000, 6, {6, 0, true}},
      {0, 1, {0, 0, false}},
      {500, 1, {1, 0, true}},
      {0, 0, {0, 0, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameAt(c.elapsed, c.strokes), c.frame) << c.elapsed << " ms of " << c.strokes;
  }
}

TEST(StrokeOrderTest, TheMedianIsCutAtThePartOfItsLength) {
  // 30 units to the right, then 40 down: 70 in all.
  const std::vector<StrokePoint> median = {{0, 0}, {30, 0}, {30, 40}};
  // Parts are of the total length 70: half is 35 units, the 30 of the first leg plus 5 down the
  // second, ending at (30, 5); parts above 1 or below 0 are clamped.
  const struct {
    float part;
    std::vector<StrokePoint> drawn;
  } cases[] = {
      {0, {{0, 0}, {0, 0}}},
      {1.5f / 7, {{0, 0}, {15, 0}}},
      {3.0f / 7, {{0, 0}, {30, 0}}},
      {0.5f, {{0, 0}, {30, 0}, {30, 5}}},
      {1, median},
      {2, median},
      {-1, {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    const std::vector<StrokePoint> drawn = MedianUpTo(median, c.part);
    ASSERT_EQ(drawn.size(), c.drawn.size()) << c.part;
    for (size_t k = 0; k < drawn.size(); ++k) {
      EXPECT_NEAR(drawn[k].x, c.drawn[k].x, 1e-3) << c.part << " point " << k;
      EXPECT_NEAR(drawn[k].y, c.drawn[k].y, 1e-3) << c.part << " point " << k;
    }
  }
  // A median whose points coincide has nothing to grow along.
  EXPECT_EQ(MedianUpTo({{5, 5}, {5, 5}}, 0.5f).back(), (StrokePoint{5, 5}));
}

// NumberPlace steps back from the start by the given distance, against the first move; in the
// third case that move is (30, 40), length 50, so 30 back is (100 - 18, 100 - 24), that is (82,
// 76).
TEST(StrokeOrderTest, ANumberStandsBeforeItsStrokesStart) {
  const struct {
    std::vector<StrokePoint> median;
    StrokePoint place;
  } cases[] = {
      {{{100, 100}, {100, 300}}, {100, 70}},             // down: above
      {{{100, 100}, {400, 100}, {400, 0}}, {70, 100}},   // right: to the left
      {{{100, 100}, {100, 100}, {130, 140}}, {82, 76}},  // a repeated first point is passed over
      {{{100, 100}, {100, 100}}, {100, 100}},            // no way out: the start itself
  };
  for (const auto& c : cases) {
    const StrokePoint place = NumberPlace(c.median, 30);
    EXPECT_NEAR(place.x, c.place.x, 1e-3) << c.median[0].x << "," << c.median.back().y;
    EXPECT_NEAR(place.y, c.place.y, 1e-3) << c.median[0].x << "," << c.median.back().y;
  }
}

// Each Show and each Replay notifies the listener once; six strokes last 3000 ms, while without
// strokes the caption drops the character, the message says why and the duration is 0.
TEST(StrokeOrderTest, TheViewSaysWhatItShowsOrWhyItDrawsNothing) {
  StrokeOrder view;
  int told = 0;
  view.SetChangeListener([&] { ++told; });

  CharacterStrokes six;
  six.strokes.resize(6);
  view.Show(Gbk("好"), six);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(view.Caption(), Gbk("笔顺：好（6 笔）"));
  EXPECT_EQ(view.Message(), "");
  EXPECT_EQ(view.Duration(), 3000);

  view.Replay();
  EXPECT_EQ(told, 2);

  view.Show(Gbk("龘"), std::nullopt);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(view.Caption(), Gbk("笔顺"));
  EXPECT_EQ(view.Message(), Gbk("“龘”没有笔顺数据。"));
  EXPECT_EQ(view.Duration(), 0);

  // An empty text gets a message of its own, asking for a character first.
  view.Show({}, std::nullopt);
  EXPECT_EQ(view.Message(), Gbk("详细信息中没有汉字。先双击一个汉字，再看它的笔顺。"));
}

TEST(StrokeOrderTest, TheViewsTextsGoThroughTheTranslator) {
  // The translator receives the context and the untranslated source with %1 and %2 still in it;
  // the view fills them in afterwards.
  SetTranslator([](const char* context, const char* source) {
    EXPECT_STREQ(context, "StrokeOrder");
    const std::string text = source;
    if (text == "笔顺：%1（%2 笔）") return std::string("Stroke order: %1 (%2 strokes)");
    if (text == "“%1”没有笔顺数据。") return std::string("No stroke order for %1.");
    return text;
  });
  StrokeOrder view;
  CharacterStrokes six;
  six.strokes.resize(6);
  view.Show(Gbk("好"), six);
  const Text caption = view.Caption();
  view.Show(Gbk("龘"), std::nullopt);
  const Text message = view.Message();
  // The texts are captured first, then the translator is cleared so that later tests see
  // untranslated texts.
  SetTranslator({});
  EXPECT_EQ(caption, Gbk("Stroke order: 好 (6 strokes)"));
  EXPECT_EQ(message, Gbk("No stroke order for 龘."));
}

}  // namespace
