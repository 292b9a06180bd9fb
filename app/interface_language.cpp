// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "app/settings.h"
#include "platform/translation.h"

// Only the exact strings match: "zh_TW" or "EN" are unknown, so they draw a warning and fall back
// to the system language. "system" itself gives no warning, and a null `warning` is never written.
InterfaceLanguage ChooseInterfaceLanguage(const QString& setting, const QLocale& system,
                                          QString* warning) {
  if (setting == "zh_CN") return InterfaceLanguage::kChinese;
  if (setting == "en") return InterfaceLanguage::kEnglish;
  if (setting != "system" && warning) {
    *warning = QString("ui/language \"%1\" is none of system, zh_CN, en: the system's language "
                       "is used")
                   .arg(setting);
  }
  // The first language the user asks for, which LANGUAGE may set apart from the locale.
  const QStringList languages = system.uiLanguages();
  // Only the language counts, not the country, so a first UI language of zh_TW also gives Chinese.
  // An empty list falls back to the locale itself.
  const QLocale first = languages.isEmpty() ? system : QLocale(languages.first());
  return first.language() == QLocale::Chinese ? InterfaceLanguage::kChinese
                                              : InterfaceLanguage::kEnglish;
}

InterfaceLanguage InterfaceLanguageOfSettings() {
  QString warning;
  // An absent key reads as "system".
  const InterfaceLanguage language = ChooseInterfaceLanguage(
      UserSettings()->value("ui/language", "system").toString(), QLocale::system(), &warning);
  if (!warning.isEmpty()) std::fprintf(stderr, "veskora: %s\n", qPrintable(warning));
  return language;
}

void InstallTranslations(InterfaceLanguage language) {
  // Each translator is parented to the application so it lives as long as the application does.
  // One that fails to load is deleted and nothing is installed.
  auto install = [](const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder)) {
      QCoreApplication::installTranslator(translator);
    } else {
      delete translator;
    }
  };
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The source texts are already Chinese, so only Qt's own dialogs need a catalogue. Returning
  // here also skips SetTranslator, leaving the form's texts as written.
  if (language == InterfaceLanguage::kChinese) {
    install("qtbase_zh_CN", qtFolder);
    return;
  }
  install("veskora_en", ":/i18n");
  // The form's own texts go through QCoreApplication::translate, so they use the catalogue
  // installed just above.
  SetTranslator([](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  });
}
