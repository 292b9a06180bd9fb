// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user is told of writing the favourites out and taking characters in, the same from the
// favourites window and from the command line.
#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

struct ImportReport;

QString UnknownFormatMessage(const std::filesystem::path& file);
QString CannotReadMessage(const std::filesystem::path& file, std::error_code error);
QString CannotWriteMessage(const std::filesystem::path& file, std::error_code error);
QString NotUtf8Message(const std::filesystem::path& file);
QString ExportedMessage(size_t count, const std::filesystem::path& file);
QString ImportedMessage(const ImportReport& report);
// Empty when the dictionary knew every character.
QString UnknownCharactersMessage(const ImportReport& report);
