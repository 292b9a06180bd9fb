// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names by which the main grid's views are told apart: each view writes its key into cell
// (0, 1), and the title row names the columns that the double-click sorts, lists or collects.
// Some words are both, as the index views are titled by what their columns hold.
#pragma once

#include "platform/gbk.h"
#include "platform/text.h"

// Keys of the code tables.
inline const Text kQuweiKey = Gbk("区位码");
inline const Text kInternalCodeKey = Gbk("机内码");
inline const Text kSymbolKey = Gbk("符号");
// Keys of the index views, and titles of the columns that hold their values.
inline const Text kPinyin = Gbk("拼音");
inline const Text kStrokes = Gbk("笔划数");
inline const Text kRadical = Gbk("部首");
inline const Text kComponent = Gbk("字元");
inline const Text kHardToFindKey = Gbk("难检字");
// The title of the column of characters.
inline const Text kCharacter = Gbk("汉字");
