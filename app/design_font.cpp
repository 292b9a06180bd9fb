#include "app/design_font.h"

QFont DesignFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"新宋体", "NSimSun", "WenQuanYi Micro Hei Mono", "Noto Sans Mono CJK SC",
                    "WenQuanYi Micro Hei", "AR PL UMing CN"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
