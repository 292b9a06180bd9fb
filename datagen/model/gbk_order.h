// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order in which the dictionary lists characters: GB2312 level 1, then level 2, then the
// rest of GBK, each in code order.
#pragma once

#include <cstdint>
#include <vector>

// Every two-byte GBK code (lead byte high), in that order.
std::vector<uint16_t> GbkCodesInDictionaryOrder();

// 1 or 2 for the hanzi levels of GB2312, 0 for every other code.
int Gb2312Level(uint16_t code);
