// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of practice sheets, checked without painting: what each box holds, how many blocks
// a page takes, where pages break, and that everything stays inside the margins.
#include "sheets/sheet_layout.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

bool Inside(const SheetRect& inner, const SheetRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

bool Overlap(const SheetRect& a, const SheetRect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

std::vector<SheetBoxKind> KindsOf(const SheetBlock& block) {
  std::vector<SheetBoxKind> kinds;
  for (const SheetBox& box : block.boxes)
    kinds.push_back(box.kind);
  return kinds;
}

// What is wrong with the pages' geometry: a part outside the margins, a block that runs into the
// footer or into another block, boxes of a block that overlap, or blocks out of order.
std::string Faults(const std::vector<SheetPage>& pages) {
  const SheetRect area = SheetPrintableArea();
  size_t next = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    const SheetPage& page = pages[p];
    const std::string where = "page " + std::to_string(p + 1);
    if (!Inside(page.header, area) || !Inside(page.footer, area))
      return where + ": header or footer";
    if (page.blocks.empty()) return where + ": no block";
    for (size_t b = 0; b < page.blocks.size(); ++b) {
      const SheetBlock& block = page.blocks[b];
      const std::string blockName = where + " block " + std::to_string(b + 1);
      if (block.character != next++) return blockName + ": out of order";
      const SheetRect bounds = block.Bounds();
      if (!Inside(bounds, area)) return blockName + ": outside the margins";
      if (bounds.y < page.header.Bottom() || bounds.Bottom() > page.footer.y)
        return blockName + ": runs into the header or the footer";
      if (b > 0 && Overlap(bounds, page.blocks[b - 1].Bounds()))
        return blockName + ": runs into the block before";
      for (size_t i = 0; i < block.boxes.size(); ++i) {
        if (Overlap(block.boxes[i].rect, block.caption))
          return blockName + ": a box on the caption";
        for (size_t j = 0; j < i; ++j) {
          if (Overlap(block.boxes[i].rect, block.boxes[j].rect))
            return blockName + ": boxes overlap";
        }
      }
    }
  }
  return {};
}

TEST(SheetLayoutTest, ABlockHoldsTheModelTheSequenceTheTracesAndEmptyBoxes) {
  const int strokes[] = {3};
  const std::vector<SheetPage> pages = LayOutPracticeSheet(strokes);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].blocks.size(), 1u);
  const SheetBlock& block = pages[0].blocks[0];
  using enum SheetBoxKind;
  const std::vector<SheetBoxKind> kinds = {kModel, kSequence, kSequence, kSequence, kTrace,
                                           kTrace, kTrace,    kTrace,    kEmpty,    kEmpty,
                                           kEmpty, kEmpty,    kEmpty,    kEmpty};
  EXPECT_EQ(KindsOf(block), kinds);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(block.boxes[k].strokes, k);
  // The sequence stands beside the model, under the caption; the row to write in under both,
  // its boxes as large as the model's and side by side across the printable width.
  const SheetRect model = block.boxes[0].rect;
  EXPECT_EQ(model.width, model.height);
  EXPECT_GE(block.boxes[1].rect.x, model.Right());
  EXPECT_GE(block.boxes[1].rect.y, block.caption.Bottom());
  EXPECT_LT(block.boxes[1].rect.width, model.width);
  EXPECT_GE(block.caption.x, model.Right());
  EXPECT_GE(block.boxes[4].rect.y, model.Bottom());
  EXPECT_EQ(block.boxes[4].rect.width, model.width);
  EXPECT_EQ(block.boxes[5].rect.x, block.boxes[4].rect.Right());
  EXPECT_EQ(block.boxes[4].rect.x, SheetPrintableArea().x);
  EXPECT_LE(SheetPrintableArea().Right() - block.boxes.back().rect.Right(), model.width);
  EXPECT_EQ(Faults(pages), "");
}

TEST(SheetLayoutTest, TheChosenRowsAndTracesAndACharacterWithoutStrokes) {
  const struct {
    int strokes;
    SheetOptions options;
    int sequence, traced, empty;
  } cases[] = {
      {0, {}, 0, 4, 6},        // no stroke data: no sequence
      {2, {2, 4}, 2, 4, 16},   // a second row, all empty
      {2, {1, 0}, 2, 0, 10},   // nothing to trace
      {2, {1, 99}, 2, 10, 0},  // no more traces than the row holds
      {2, {0, 4}, 2, 4, 6},    // at least one row
      {2, {99, 4}, 2, 4, 46},  // at most five
  };
  for (const auto& c : cases) {
    const int strokes[] = {c.strokes};
    const std::vector<SheetPage> pages = LayOutPracticeSheet(strokes, c.options);
    int counts[4] = {};
    for (const SheetBox& box : pages.at(0).blocks.at(0).boxes)
      ++counts[static_cast<int>(box.kind)];
    const std::string name = std::to_string(c.options.practiceRows) + " rows, " +
                             std::to_string(c.options.tracedBoxes) + " traced";
    EXPECT_EQ(counts[static_cast<int>(SheetBoxKind::kModel)], 1) << name;
    EXPECT_EQ(counts[static_cast<int>(SheetBoxKind::kSequence)], c.sequence) << name;
    EXPECT_EQ(counts[static_cast<int>(SheetBoxKind::kTrace)], c.traced) << name;
    EXPECT_EQ(counts[static_cast<int>(SheetBoxKind::kEmpty)], c.empty) << name;
    EXPECT_EQ(Faults(pages), "") << name;
  }
}

TEST(SheetLayoutTest, ALongSequenceWrapsUnderTheModelAcrossTheWidth) {
  const int strokes[] = {30};
  const std::vector<SheetPage> pages = LayOutPracticeSheet(strokes);
  const SheetBlock& block = pages.at(0).blocks.at(0);
  const SheetRect model = block.boxes[0].rect;
  std::vector<const SheetBox*> besideModel, underModel;
  for (const SheetBox& box : block.boxes) {
    if (box.kind != SheetBoxKind::kSequence) continue;
    (box.rect.y < model.Bottom() ? besideModel : underModel).push_back(&box);
  }
  ASSERT_EQ(besideModel.size() + underModel.size(), 30u);
  ASSERT_FALSE(underModel.empty());
  EXPECT_EQ(underModel.front()->rect.x, model.x);
  EXPECT_EQ(underModel.front()->strokes, static_cast<int>(besideModel.size()) + 1);
  // The rows to write in come under the last line of the sequence.
  EXPECT_GE(block.boxes.back().rect.y, underModel.back()->rect.Bottom());
  EXPECT_EQ(Faults(pages), "");
}

TEST(SheetLayoutTest, PagesTakeWholeBlocksAndBreakBeforeOneThatWouldNotFit) {
  const struct {
    const char* what;
    std::vector<int> strokes;
    SheetOptions options;
    std::vector<size_t> blocksPerPage;
  } cases[] = {
      {"one character", {6}, {}, {1}},
      {"a page of short characters", std::vector<int>(6, 6), {}, {6}},
      {"one more", std::vector<int>(7, 6), {}, {6, 1}},
      {"a hundred",
       std::vector<int>(100, 6),
       {},
       {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4}},
      {"a long sequence takes a line more", {30, 30, 30, 30, 30, 30}, {}, {4, 2}},
      {"two rows each", std::vector<int>(9, 6), {2, 4}, {4, 4, 1}},
      {"the most a block can be", {255, 255}, {kMostPracticeRows, 4}, {1, 1}},
      {"nothing", {}, {}, {}},
  };
  for (const auto& c : cases) {
    const std::vector<SheetPage> pages = LayOutPracticeSheet(c.strokes, c.options);
    std::vector<size_t> blocksPerPage;
    for (const SheetPage& page : pages)
      blocksPerPage.push_back(page.blocks.size());
    EXPECT_EQ(blocksPerPage, c.blocksPerPage) << c.what;
    EXPECT_EQ(Faults(pages), "") << c.what;
    // A page is only broken where the next block, after the usual gap, would come closer to the
    // footer than the first block comes to the header.
    for (size_t p = 1; p < pages.size(); ++p) {
      const SheetPage& full = pages[p - 1];
      const float headerGap = full.blocks.front().Bounds().y - full.header.Bottom();
      const float blockGap =
          full.blocks.size() > 1 ? full.blocks[1].Bounds().y - full.blocks[0].Bounds().Bottom() : 0;
      const float nextBottom =
          full.blocks.back().Bounds().Bottom() + blockGap + pages[p].blocks.front().Bounds().height;
      EXPECT_GT(nextBottom, full.footer.y - headerGap) << c.what << " page " << p + 1;
      EXPECT_EQ(pages[p].blocks.front().Bounds().y, pages[0].blocks.front().Bounds().y) << c.what;
    }
  }
}

TEST(SheetLayoutTest, TheHeaderAndTheFooterStandAtTheEdgesOfThePrintableArea) {
  const SheetRect area = SheetPrintableArea();
  EXPECT_GT(area.x, 0);
  EXPECT_LT(area.Right(), kA4Width);
  EXPECT_LT(area.Bottom(), kA4Height);
  const int strokes[] = {4};
  const SheetPage page = LayOutPracticeSheet(strokes).at(0);
  EXPECT_EQ(page.header.y, area.y);
  EXPECT_EQ(page.footer.Bottom(), area.Bottom());
}

}  // namespace
