// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-count index: ten stroke counts a row (1 to 10, 11 to 20, ...), a cell left empty
// where no character has that count.
#pragma once

#include <vector>

#include "datagen/model/character_table.h"
#include "platform/text.h"

Text StrokeIndexText(const std::vector<CharacterEntry>& characters);
