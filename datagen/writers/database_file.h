// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character database: one record per reading of every character, fields character, pinyin,
// stroke count, radical and components.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "platform/text.h"

// The plain text, before the scramble: descriptor line, title line, records, CR LF line ends.
Text DatabaseText(const std::vector<CharacterEntry>& characters);
