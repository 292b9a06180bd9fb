// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON for the data files of npm packages, read with nlohmann/json. Damaged text ends in an error
// that names the file and the byte where the text stops being JSON, and nesting deeper than any
// data file needs is refused before it is built.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Fails with DatagenError naming the file and the byte offset where the text stops being JSON.
nlohmann::json ParseJson(std::string_view text, const std::string& fileName);
