// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheet_layout.h"

#include <algorithm>

namespace {

// Margins that every printer can print within.
constexpr float kMargin = 15;
constexpr float kHeaderHeight = 7;
constexpr float kFooterHeight = 6;
constexpr float kBandGap = 3;  // between the header or footer and the blocks
// The box of the guide grid: ten of them fill a row of the printable width.
constexpr float kBox = 18;
// The caption line beside the model, above the first line of figures.
constexpr float kCaptionGap = 3;
constexpr float kCaptionHeight = 6;
// The figures of the stroke sequence, and the space between them.
constexpr float kFigure = 8;
constexpr float kFigureGap = 1;
constexpr float kRowGap = 2;    // between the model's row and the rows to write in
constexpr float kBlockGap = 4;  // between blocks

float PrintableTop() {
  return kMargin + kHeaderHeight + kBandGap;
}
float PrintableBottom() {
  return kA4Height - kMargin - kFooterHeight - kBandGap;
}

// How many figures a line of that width holds.
int FiguresIn(float width) {
  return static_cast<int>((width + kFigureGap) / (kFigure + kFigureGap));
}

// A character's block with its top at `top`.
SheetBlock LayOutBlock(size_t character, int strokes, const SheetOptions& options, float top) {
  const SheetRect area = SheetPrintableArea();
  SheetBlock block{character, {}, {}};
  block.boxes.push_back({{area.x, top, kBox, kBox}, SheetBoxKind::kModel, 0});
  const float besideModel = area.x + kBox + kCaptionGap;
  block.caption = {besideModel, top, area.Right() - besideModel, kCaptionHeight};

  // The first line of figures beside the model, under the caption; the others under the model,
  // across the whole width.
  float lineLeft = besideModel;
  float lineTop = top + kBox - kFigure;
  float bottom = top + kBox;
  int inLine = 0;
  for (int stroke = 1; stroke <= strokes; ++stroke) {
    if (inLine == FiguresIn(area.Right() - lineLeft)) {
      lineLeft = area.x;
      lineTop = bottom + kFigureGap;
      bottom = lineTop + kFigure;
      inLine = 0;
    }
    block.boxes.push_back({{lineLeft + inLine * (kFigure + kFigureGap), lineTop, kFigure, kFigure},
                           SheetBoxKind::kSequence,
                           stroke});
    ++inLine;
  }

  const int perRow = static_cast<int>(area.width / kBox);
  const int rows = std::clamp(options.practiceRows, 1, kMostPracticeRows);
  int traced = std::clamp(options.tracedBoxes, 0, perRow);
  for (int row = 0; row < rows; ++row) {
    const float rowTop = bottom + kRowGap + row * kBox;
    for (int column = 0; column < perRow; ++column) {
      const SheetBoxKind kind = traced > 0 ? SheetBoxKind::kTrace : SheetBoxKind::kEmpty;
      traced -= traced > 0;
      block.boxes.push_back({{area.x + column * kBox, rowTop, kBox, kBox}, kind, 0});
    }
  }
  return block;
}

SheetPage NewPage() {
  const SheetRect area = SheetPrintableArea();
  return {{area.x, kMargin, area.width, kHeaderHeight},
          {area.x, kA4Height - kMargin - kFooterHeight, area.width, kFooterHeight},
          {}};
}

}  // namespace

SheetRect SheetBlock::Bounds() const {
  SheetRect bounds = caption;
  for (const SheetBox& box : boxes) {
    const float right = std::max(bounds.Right(), box.rect.Right());
    const float bottom = std::max(bounds.Bottom(), box.rect.Bottom());
    bounds.x = std::min(bounds.x, box.rect.x);
    bounds.y = std::min(bounds.y, box.rect.y);
    bounds.width = right - bounds.x;
    bounds.height = bottom - bounds.y;
  }
  return bounds;
}

SheetRect SheetPrintableArea() {
  return {kMargin, kMargin, kA4Width - 2 * kMargin, kA4Height - 2 * kMargin};
}

std::vector<SheetPage> LayOutPracticeSheet(std::span<const int> strokeCounts,
                                           const SheetOptions& options) {
  std::vector<SheetPage> pages;
  float top = PrintableTop();
  for (size_t character = 0; character < strokeCounts.size(); ++character) {
    const int strokes = std::max(strokeCounts[character], 0);
    SheetBlock block = LayOutBlock(character, strokes, options, top);
    const bool pageFull = !pages.empty() && !pages.back().blocks.empty() &&
                          block.Bounds().Bottom() > PrintableBottom();
    if (pages.empty() || pageFull) {
      pages.push_back(NewPage());
      top = PrintableTop();
      if (pageFull) block = LayOutBlock(character, strokes, options, top);
    }
    pages.back().blocks.push_back(block);
    top = block.Bounds().Bottom() + kBlockGap;
  }
  return pages;
}
