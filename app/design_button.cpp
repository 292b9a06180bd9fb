// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/design_button.h"

#include <QGuiApplication>
#include <QPushButton>

#include "app/color_scheme.h"
#include "app/design_font.h"

namespace {

constexpr int kButtonFontPixels = 15;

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
  // The caption's red is the scheme's, and follows it when the user or the desktop changes it.
  const auto inkCaption = [button](ColorScheme scheme) {
    SetTextColour(button, QPalette::ButtonText, DesignColoursOf(scheme).red);
  };
  inkCaption(SchemeOf(QGuiApplication::palette()));
  QObject::connect(&ColorSchemeNotifier::Instance(), &ColorSchemeNotifier::applied, button,
                   inkCaption);
  return button;
}
