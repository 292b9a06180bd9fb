// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/radical_forms.h"

#include "datagen/model/side_forms.h"

std::u32string FormsOfRadical(int radicalNumber, const CjkRadicals& radicals) {
  std::u32string forms;
  auto add = [&](char32_t form) {
    if (forms.find(form) == std::u32string::npos) forms += form;
  };
  // "149", then "149'" and "149''": the radical and its simplified forms.
  std::string key = std::to_string(radicalNumber);
  for (int marks = 0; marks <= 2; ++marks, key += '\'') {
    if (std::optional<char32_t> form = radicals.Ideograph(key)) add(*form);
  }
  for (char32_t sideForm : SideFormsOf(radicalNumber))
    add(sideForm);
  return forms;
}
