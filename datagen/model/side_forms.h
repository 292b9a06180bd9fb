// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The side forms of radicals: the shapes a radical takes as part of a character (氵 for 水, 扌
// for 手), by Kangxi radical number.
#pragma once

#include <string>
#include <string_view>

// The side forms of a radical, most common first; empty for a radical that has none.
std::u32string_view SideFormsOf(int radicalNumber);

// How a character's radical is shown: the first side form of the radical that the character's
// components hold (or that the character itself is), otherwise the radical as it is. The radical
// itself keeps its own shape even where it contains a side form (玉 holds 王).
char32_t ShownRadical(char32_t character, char32_t radical, int radicalNumber,
                      std::u32string_view components);
