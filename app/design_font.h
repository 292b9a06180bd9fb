// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's fonts: "新宋体" by name, with fonts that Linux systems have as fallbacks, so that
// no GBK character shows as a box or a blank. DejaVu Sans Mono comes first for the Latin letters:
// WenQuanYi Micro Hei draws the pinyin letters with a caron (ǎ ǐ ǒ ǔ ǘ ǚ ǜ) as blanks. WenQuanYi
// lacks some components and rare characters of GBK, which AR PL UMing has.
#pragma once

#include <QFont>
#include <QStringList>

// The font families, in the order they are asked for.
QStringList DesignFontFamilies();

QFont DesignFont(int pixelSize, bool bold = false);
