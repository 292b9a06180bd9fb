// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of hard-to-find characters: common characters (GB2312 level 1) whose radical is hard
// to see, because it is a single stroke or because no form of it shows among the character's
// parts. A row per stroke count of the characters, wrapped where it grows long.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "platform/text.h"

Text HardToFindText(const std::vector<CharacterEntry>& characters);
