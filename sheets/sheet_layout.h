// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of a practice sheet on A4 paper, in millimetres from the page's top left corner.
// Each character gets a block: its model in a box of the guide grid with its reading and meaning
// in small print beside it and, after them, its stroke sequence as small figures (stroke 1,
// strokes 1 to 2, ...), one or more lines of them; then one or more rows of boxes, the first few
// with the character in light grey to trace, the rest empty. A block never breaks across pages.
// Each page has a header, which names the sheet, and a footer, which gives the page number.
#pragma once

#include <span>
#include <vector>

inline constexpr float kA4Width = 210;
inline constexpr float kA4Height = 297;

struct SheetRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

enum class SheetBoxKind {
  kModel,     // the character in ink
  kSequence,  // strokes 1 to `strokes`, the last of them marked as the new one
  kTrace,     // the character in light grey, to write over
  kEmpty,     // to write in
};

struct SheetBox {
  SheetRect rect;
  SheetBoxKind kind = SheetBoxKind::kEmpty;
  int strokes = 0;
  friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

struct SheetBlock {
  size_t character = 0;         // the number of the character in the sheet's list
  SheetRect caption;            // its reading and meaning
  std::vector<SheetBox> boxes;  // the model first, then the sequence, then the rows in order
  SheetRect Bounds() const;
};

struct SheetPage {
  SheetRect header;
  SheetRect footer;
  std::vector<SheetBlock> blocks;
};

struct SheetOptions {
  int practiceRows = 1;  // rows of boxes to write in, from 1 to kMostPracticeRows
  int tracedBoxes = 4;   // of the first row's boxes, with the character to trace
};

inline constexpr int kMostPracticeRows = 5;

// The pages of a sheet of characters with these stroke counts (0 for a character without
// stroke data, which gets no sequence), in that order.
std::vector<SheetPage> LayOutPracticeSheet(std::span<const int> strokeCounts,
                                           const SheetOptions& options = {});

// The page's printable part inside its margins, where every header, footer and box lies.
SheetRect SheetPrintableArea();
