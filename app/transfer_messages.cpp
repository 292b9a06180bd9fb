// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/transfer_messages.h"

#include <QCoreApplication>

#include "lookup/favourites_transfer.h"

namespace {

// Looked up under the "Favourites" context, so every message of this file shares one translation
// context.
QString Tr(const char* text) {
  return QCoreApplication::translate("Favourites", text);
}
// The path's narrow string, which fromStdString reads as UTF-8.
QString ToQt(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}
QString ToQt(std::error_code error) {
  return QString::fromStdString(error.message());
}

}  // namespace

QString UnknownFormatMessage(const std::filesystem::path& file) {
  return Tr("不知道把收藏写成什么格式：“%1”的扩展名应为 .csv、.tsv 或 .txt。").arg(ToQt(file));
}

// The two-argument arg fills %1 and %2 in one pass, so a file name or error text that itself
// contains "%2" is not replaced in turn.
QString CannotReadMessage(const std::filesystem::path& file, std::error_code error) {
  return Tr("无法读取“%1”（%2）。").arg(ToQt(file), ToQt(error));
}

QString CannotWriteMessage(const std::filesystem::path& file, std::error_code error) {
  return Tr("无法写入“%1”（%2）。").arg(ToQt(file), ToQt(error));
}

QString NotUtf8Message(const std::filesystem::path& file) {
  return Tr("“%1”不是 UTF-8 文本，没有加入任何字。").arg(ToQt(file));
}

// The number goes in first and the file name last, so no later arg scans the inserted name for
// markers.
QString ExportedMessage(size_t count, const std::filesystem::path& file) {
  return Tr("已把 %1 个收藏的字写入“%2”。").arg(count).arg(ToQt(file));
}

QString ImportedMessage(const ImportReport& report) {
  return Tr("加入收藏 %1 个字；%2 个已在收藏中。").arg(report.added).arg(report.alreadyKept);
}

// Gives an empty string when every character was known, so a caller can test isEmpty before
// showing it. The unknown characters come from a UTF-32 string.
QString UnknownCharactersMessage(const ImportReport& report) {
  if (report.unknown.empty()) return {};
  return Tr("字典里没有这些字，没有加入：%1").arg(QString::fromStdU32String(report.unknown));
}
