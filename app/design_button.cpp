// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/design_button.h"

#include <QPushButton>

#include "app/design_font.h"

namespace {

constexpr int kButtonFontPixels = 15;
const QColor kCaptionRed(255, 0, 0);

}  // namespace

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QPushButton* NewDesignButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(DesignFont(kButtonFontPixels));
  SetTextColour(button, QPalette::ButtonText, kCaptionRed);
  return button;
}
