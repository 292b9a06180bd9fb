// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/user_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "form/form1.h"

namespace {

// The folder under the state base that holds the history file.
constexpr char kFolderName[] = "veskora";

// Converts through UTF-8 (toStdString) into a filesystem path.
std::filesystem::path PathOf(const QString& path) {
  return path.toStdString();
}
QString ToQt(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// Without a file problem, the reason is the I/O error's own message. Otherwise it is a short
// translated reason, and for a bad line that reason includes the line's number. A problem kind not
// handled in the switch gives an empty reason.
QString Reason(const StateNotice& notice) {
  if (!notice.problem) return QString::fromStdString(notice.error.message());
  switch (notice.problem->kind) {
    case ListFileProblem::Kind::kNotUtf8:
      return QCoreApplication::translate("UserState", "不是 UTF-8 文本");
    case ListFileProblem::Kind::kNewerVersion:
      return QCoreApplication::translate("UserState", "由更新版本的程序写成");
    case ListFileProblem::Kind::kBadLine:
      return QCoreApplication::translate("UserState", "第 %1 行格式不对").arg(notice.problem->line);
    case ListFileProblem::Kind::kCut:
      return QCoreApplication::translate("UserState", "文件不完整");
  }
  return {};
}

}  // namespace

// Per the XDG rules, a relative or empty value is ignored. For example, "state" gives the
// fallback, while "/tmp/s" is used as it stands.
QString StateHome(const QString& xdgStateHome, const QString& fallback) {
  return QDir::isAbsolutePath(xdgStateHome) ? xdgStateHome : fallback;
}

std::filesystem::path FavouritesFile() {
  return PathOf(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                "/favourites.txt");
}

// In Qt's test mode the fallback lies under ~/.qttest, as Qt's own locations do. An absolute
// XDG_STATE_HOME is still used even in test mode.
std::filesystem::path HistoryFile() {
  const QString home = QDir::homePath();
  const QString fallback =
      QStandardPaths::isTestModeEnabled() ? home + "/.qttest/state" : home + "/.local/state";
  const QString base = StateHome(qEnvironmentVariable("XDG_STATE_HOME"), fallback);
  return PathOf(base + "/" + kFolderName + "/history.txt");
}

// Each list is told its file here. Neither file is read by this call.
void KeepUserState(TForm1& form) {
  form.Favourites1.KeepIn(FavouritesFile());
  form.History1.KeepIn(HistoryFile());
}

// Every kind other than favourites gets the history wording. Each sentence fills in the file and
// the reason; the kept-aside sentence also names the file's new name.
QString NoticeText(ListKind kind, const StateNotice& notice) {
  const bool favourites = kind == ListKind::kFavourites;
  const QString file = ToQt(notice.file);
  switch (notice.kind) {
    case StateNotice::Kind::kKeptAside:
      return (favourites ? QCoreApplication::translate(
                               "UserState",
                               "收藏文件“%1”无法读取（%2），已改名为“%3”保存；收藏从空白开始。")
                         : QCoreApplication::translate(
                               "UserState",
                               "历史文件“%1”无法读取（%2），已改名为“%3”保存；历史从空白开始。"))
          .arg(file, Reason(notice), ToQt(notice.aside));
    case StateNotice::Kind::kCannotKeepAside:
      return (favourites
                  ? QCoreApplication::translate(
                        "UserState", "收藏文件“%1”无法读取（%2），也无法改名；本次运行不保存收藏。")
                  : QCoreApplication::translate(
                        "UserState",
                        "历史文件“%1”无法读取（%2），也无法改名；本次运行不保存历史。"))
          .arg(file, Reason(notice));
    case StateNotice::Kind::kCannotWrite:
      return (favourites ? QCoreApplication::translate(
                               "UserState", "无法写入收藏文件“%1”（%2）；收藏只在本次运行中有效。")
                         : QCoreApplication::translate(
                               "UserState", "无法写入历史文件“%1”（%2）；历史只在本次运行中有效。"))
          .arg(file, Reason(notice));
  }
  // A notice kind not handled in the switch gives an empty text.
  return {};
}
