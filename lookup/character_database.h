// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character database, read from its scrambled file in the working directory: one record a
// line, "character,pinyin,strokes,radical,components", after a descriptor line and a title line.
#pragma once

#include "platform/string_list.h"

// Replaces the list's lines with the database's. Fails as reading a scrambled file fails.
void ReadCharacterDatabase(StringList& database);
