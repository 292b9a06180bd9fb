// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Facts about a character that its explanation entry states and that no gloss gives: its level
// in the 通用规范汉字表, its strokes outside the radical and its qu-wei code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// 1, 2 or 3 for the table's levels (一级 numbers 1 to 3500, 二级 to 6500, 三级 to 8105) from a
// kTGH value such as "2013:581"; 0 for none.
int StandardLevel(const std::string& tgh);

// The strokes outside the radical from the first kRSUnicode value ("38.3" gives 3); none where
// the value is missing or negative (王 is 玉 less a stroke, "96.-1").
std::optional<int> StrokesOutsideRadical(const std::string& rsUnicode);

// The qu-wei code of a GB2312 hanzi (BAC3 gives 2635), 0 for every other GBK code.
int QuweiCode(uint16_t code);
