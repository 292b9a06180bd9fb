// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application_setup.h"

#include <QCoreApplication>

#include "app/color_scheme.h"
#include "app/interface_language.h"
#include "form/form1.h"

void SetUpApplication() {
  QCoreApplication::setApplicationName(kApplicationTitle);
  InstallTranslations(InterfaceLanguageOfSettings());
  ApplyColorSchemeOfSettings();
}
