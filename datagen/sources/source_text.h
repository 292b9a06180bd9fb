// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting the text of a source file into numbered lines and into fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Calls `visit` with every line, without its line end (LF or CR LF), and its number from 1.
void ForEachLine(std::string_view text,
                 const std::function<void(std::string_view line, size_t number)>& visit);

// The non-empty pieces of the text between separators.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator);
