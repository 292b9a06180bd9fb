// The window's fonts: "新宋体" by name, with CJK fonts that Linux systems have as fallbacks, so
// that Chinese text never shows as boxes. WenQuanYi Micro Hei lacks some components and rare
// characters of GBK; AR PL UMing has them.
#pragma once

#include <QFont>
#include <QStringList>

QFont DesignFont(int pixelSize, bool bold = false);
