// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the user's state that cannot be read as its format (damaged, cut, not UTF-8, from a
// newer version) is never overwritten or deleted: it is kept aside under a new name beside it,
// and the program goes on without it.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>

// Renames `file` to "<name>.unreadable-<YYYYMMDD-HHMMSS>" beside it, the time being `now` in
// local time, with "-2", "-3", ... added when that name is taken; an existing file is never
// replaced. Gives the new path, or nothing when the file could not be renamed (it then stays as
// it is).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                               std::time_t now = std::time(nullptr));
