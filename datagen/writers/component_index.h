// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The component index: every component the records use, with its first reading and its stroke
// count, fewest strokes first and then by pinyin.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "platform/text.h"

Text ComponentIndexText(const std::vector<CharacterEntry>& characters);
