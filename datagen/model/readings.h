// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Mandarin readings of a character, gathered from the Unihan fields in the order of trust.
#pragma once

#include <string>
#include <vector>

#include "datagen/sources/unihan.h"

// kMandarin first, then the readings that kXHC1983 and kTGHZ2013 add; kHanyuPinyin only when
// none of these has any. Each reading once, as Unihan writes it (tone-marked UTF-8).
std::vector<std::string> GatherReadings(const UnihanEntry& entry);
