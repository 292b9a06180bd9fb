/*
 * Makes the text font at a pixel size and weight, from the first listed family that is installed.
 */
#include "app/qt/design_font.h"

QFont DesignFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"新宋体", "NSimSun", "DejaVu Sans Mono", "AR PL UMing CN", "WenQuanYi Micro Hei Mono",
                    "Noto Sans Mono CJK SC"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
