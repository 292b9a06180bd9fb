// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the interface: Chinese, the design's own, for Chinese locales, English for
// every other; the setting ui/language ("system", "zh_CN" or "en") overrides the locale.
#pragma once

#include <QLocale>
#include <QString>

enum class InterfaceLanguage { kChinese, kEnglish };

// `setting` is the value of ui/language; a value it does not know counts as "system", and
// `warning` then says so.
InterfaceLanguage ChooseInterfaceLanguage(const QString& setting, const QLocale& system,
                                          QString* warning);

// The language the settings and the system's locale (LANGUAGE, LC_ALL, LANG) choose; a bad
// setting is told on standard error.
InterfaceLanguage InterfaceLanguageOfSettings();

// Installs the translations of the language into the application: the window's texts, the
// form's own and those of Qt's dialogs. Chinese, the language of the source, needs only Qt's.
void InstallTranslations(InterfaceLanguage language);
