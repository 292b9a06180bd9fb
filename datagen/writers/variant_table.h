// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The variant table: a simplified form and its traditional form or forms, run together.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "datagen/sources/unihan.h"
#include "platform/text.h"

// The plain text, before the scramble. A row for every character whose kTraditionalVariant names
// a GBK character other than itself, in the dictionary's order.
Text VariantTableText(const std::vector<CharacterEntry>& characters, const Unihan& unihan,
                      int& rows);

// The GBK forms of a kTraditionalVariant or kSimplifiedVariant value, the character itself left
// out.
Text VariantForms(char32_t character, const std::string& variantField);
