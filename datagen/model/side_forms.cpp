// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/side_forms.h"

#include <map>

namespace {

// The simplified radicals (讠, 钅, 饣, 纟, 门...) are here as well, for the characters whose
// radical Unihan gives in its traditional form. A few forms GBK cannot write (⺙, ⺗, ⺼) are never
// shown but let a character count as showing its radical.
const std::map<int, std::u32string_view>& SideForms() {
  static const std::map<int, std::u32string_view> kSideForms = {
      {9, U"亻"},   {18, U"刂"},    {61, U"忄⺗"},  {64, U"扌"},    {66, U"攵⺙"},  {71, U"旡"},
      {78, U"歺"},  {85, U"氵氺"},  {86, U"灬"},    {87, U"爫"},    {90, U"丬"},    {93, U"牜"},
      {94, U"犭"},  {96, U"王"},    {113, U"礻"},   {120, U"纟糹"}, {122, U"罒罓"}, {125, U"耂"},
      {129, U"肀"}, {130, U"月⺼"}, {140, U"艹"},   {145, U"衤"},   {146, U"覀"},   {149, U"讠訁"},
      {162, U"辶"}, {163, U"阝"},   {167, U"钅釒"}, {169, U"门"},   {170, U"阝"},   {184, U"饣飠"},
  };
  return kSideForms;
}

}  // namespace

std::u32string_view SideFormsOf(int radicalNumber) {
  auto it = SideForms().find(radicalNumber);
  return it == SideForms().end() ? std::u32string_view() : it->second;
}

char32_t ShownRadical(char32_t character, char32_t radical, int radicalNumber,
                      std::u32string_view components) {
  if (character == radical) return radical;
  for (char32_t sideForm : SideFormsOf(radicalNumber)) {
    if (sideForm == character || components.find(sideForm) != std::u32string_view::npos) {
      return sideForm;
    }
  }
  return radical;
}
