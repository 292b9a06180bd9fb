// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the data folder in place only when every file could be written: the files go first into a
// sibling folder and are then moved in, so a failed run never leaves an empty or half-written
// data folder behind.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

void WriteDataFolder(const std::filesystem::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& files);
