// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the window shows of a form, to compare two moments: the whole main grid (its texts,
// column widths, fixed rows and columns, current and top-left cells), the hint line, the details
// panel, the component box with its hint, and the text pane.
#pragma once

#include <string>
#include <vector>

#include "form/form1.h"

struct ShownForm {
  std::vector<std::vector<Text>> rows;
  std::vector<int> widths;
  int fixedCols = 0;
  int fixedRows = 0;
  int col = 0;
  int row = 0;
  int leftCol = 0;
  int topRow = 0;
  std::vector<Text> labels;  // Label1, Label2, Label3, Label4, Label6 and Label7
  bool panelVisible = false;
  Text components;
  std::vector<Text> memo;
  bool operator==(const ShownForm&) const = default;
};

ShownForm ShownBy(const TForm1& form);

// What differs between the two, in words for a message; empty when nothing does.
std::string Difference(const ShownForm& a, const ShownForm& b);
