// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// All the shapes one Kangxi radical takes in the dictionary: the radical, its simplified forms
// and its side forms.
#pragma once

#include <string>

#include "datagen/sources/cjk_radicals.h"

// In that order, each once.
std::u32string FormsOfRadical(int radicalNumber, const CjkRadicals& radicals);
