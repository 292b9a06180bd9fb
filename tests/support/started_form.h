// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A form started on the small dictionary in a fresh working directory.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/gbk.h"

#include "support/form_under_test.h"
#include "support/small_dictionary.h"
#include "support/temp_dir.h"

inline std::vector<Text> GbkTexts(std::span<const std::string_view> utf8) {
  std::vector<Text> texts;
  for (std::string_view text : utf8) texts.push_back(Gbk(text));
  return texts;
}
inline std::vector<Text> GbkTexts(std::initializer_list<std::string_view> utf8) {
  return GbkTexts(std::span(utf8.begin(), utf8.end()));
}

class StartedFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSmallDictionary(dir);
    form.FormShow();
  }

  // Makes the first cell holding `text` current, as the first click of a double-click does.
  void Select(const Text& text) {
    Grid& grid = form.StringGrid1;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
        if (grid.Cell(c, r) != text) continue;
        Select(c, r);
        return;
      }
    }
    FAIL() << "no cell holds " << GbkToUtf8(text);
  }
  void Select(int col, int row) {
    form.StringGrid1.SetCol(col);
    form.StringGrid1.SetRow(row);
  }

  // The texts of one column over the record rows of the main grid.
  std::vector<Text> ColumnOfRecords(int col) const {
    std::vector<Text> texts;
    for (int r = 2; r < form.StringGrid1.RowCount(); ++r) texts.push_back(form.StringGrid1.Cell(col, r));
    return texts;
  }

  TempWorkingDir dir;
  FormUnderTest form;
};
