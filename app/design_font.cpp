// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/design_font.h"

QStringList DesignFontFamilies() {
  return {"新宋体",         "NSimSun",
          "DejaVu Sans Mono", "AR PL UMing CN",
          "WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC"};
}

// A default QFont is changed only in families, pixel size and weight; Qt tries the families in
// list order for each character it cannot draw.
QFont DesignFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(DesignFontFamilies());
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
