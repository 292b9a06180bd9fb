// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/side_forms.h"

#include <gtest/gtest.h>

TEST(ShownRadicalTest, TakesTheSideFormThatTheComponentsHold) {
  struct Case {
    char32_t character;
    char32_t radical;
    int number;
    std::u32string_view components;
    char32_t shown;
  };
  const Case cases[] = {
      {U'湖', U'水', 85, U"氵胡古月", U'氵'},
      {U'打', U'手', 64, U"扌丁", U'扌'},
      {U'你', U'人', 9, U"亻尔", U'亻'},
      {U'饭', U'食', 184, U"饣反", U'饣'},
      {U'飯', U'食', 184, U"飠反", U'飠'},
      {U'都', U'邑', 163, U"者阝", U'阝'},
      {U'泰', U'水', 85, U"三人氺", U'氺'},
      // No side form among the components: the radical stays as it is.
      {U'拿', U'手', 64, U"合手", U'手'},
      {U'好', U'女', 38, U"女子", U'女'},
      // The character that is a side form shows itself; the radical itself keeps its shape.
      {U'氵', U'水', 85, U"", U'氵'},
      {U'玉', U'玉', 96, U"王", U'玉'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownRadical(c.character, c.radical, c.number, c.components), c.shown)
        << static_cast<unsigned>(c.character);
  }
}
