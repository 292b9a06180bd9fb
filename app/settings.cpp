// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <utility>

#include "state/kept_aside.h"

namespace {

constexpr char kOrganization[] = "veskora";
constexpr char kApplication[] = "veskora";

// Only one notice waits at a time; a second Notice before delivery replaces the first.
QString pendingNotice;
std::function<void(const QString&)> noticeHandler;
bool toldCannotKeep = false;

void DeliverLater() {
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    // With nothing to tell, or no handler yet, the notice waits; setting the handler schedules
    // another try.
    if (pendingNotice.isEmpty() || !noticeHandler) return;
    // Emptying the notice as it is handed over means it is given only once.
    noticeHandler(std::exchange(pendingNotice, QString()));
  });
}

void Notice(const QString& text) {
  pendingNotice = text;
  DeliverLater();
}

std::unique_ptr<QSettings> Open() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganization,
                                     kApplication);
}

}  // namespace

std::unique_ptr<QSettings> UserSettings() {
  std::unique_ptr<QSettings> settings = Open();
  // Only a file QSettings cannot parse is moved aside; any other status returns the settings as
  // they are.
  if (settings->status() != QSettings::FormatError) return settings;
  const QString file = settings->fileName();
  settings.reset();
  if (const auto aside = KeepAside(file.toStdString())) {
    Notice(QCoreApplication::translate(
               "Settings", "设置文件“%1”无法读取，已改名为“%2”保存；现在使用默认设置。")
               .arg(file, QString::fromStdString(aside->string())));
    return Open();
  }
  // It cannot even be moved: nothing may be written over it, so the settings of this run live in
  // a folder of the process's own and are gone when it ends.
  Notice(QCoreApplication::translate("Settings",
                                     "设置文件“%1”无法读取，也无法改名；本次不保存设置。")
             .arg(file));
  // Already told, so a failed save will not add a second notice.
  toldCannotKeep = true;
  // Static, so the folder is made on first need, outlives this call, and lasts until the program
  // ends.
  static QTemporaryDir scratch;
  return std::make_unique<QSettings>(scratch.filePath("veskora.conf"), QSettings::NativeFormat);
}

bool SaveUserSettings(QSettings& settings) {
  settings.sync();
  // sync writes the pending values; its status tells whether they reached the file.
  if (settings.status() == QSettings::NoError) return true;
  // The user hears of a failed write once in a run.
  if (!toldCannotKeep) {
    toldCannotKeep = true;
    Notice(QCoreApplication::translate("Settings",
                                       "无法写入设置文件“%1”；设置只在本次运行中有效。")
               .arg(settings.fileName()));
  }
  return false;
}

void SetSettingsNoticeHandler(std::function<void(const QString&)> handler) {
  noticeHandler = std::move(handler);
  DeliverLater();
}
