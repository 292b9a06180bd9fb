// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation file: per-character entries, each a heading line that is the character alone,
// its lines, and a line "^".
#pragma once

#include "platform/text.h"

inline const Text kExplanationFile = "veskzd.txt";
inline const Text kEntryEnd = "^";
