// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pinyin index: a row per syllable, a column per tone (the four tones, then the neutral
// tone), each cell a pinyin exactly as the records write it.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "platform/text.h"

Text PinyinIndexText(const std::vector<CharacterEntry>& characters);
