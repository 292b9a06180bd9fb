// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The radical index: a row per stroke count of the radicals (so the row number is that count),
// the radicals in Kangxi order, each followed by its simplified and side forms. Only forms that
// some record shows are listed, each once.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "datagen/sources/cjk_radicals.h"
#include "datagen/sources/unihan.h"
#include "platform/text.h"

Text RadicalIndexText(const std::vector<CharacterEntry>& characters, const CjkRadicals& radicals,
                      const Unihan& unihan);
