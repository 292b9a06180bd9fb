// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors the scans are measured against: the same bytes read and searched with nothing but
// memmem, in one flat buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where `sought` first occurs in `text` from `from` on, found by memmem; npos if nowhere.
size_t FindFrom(std::string_view text, size_t from, std::string_view sought);

// How often each sought text occurs in `text`, every occurrence found by memmem from the start.
size_t CountOccurrences(std::string_view text, const std::vector<std::string>& sought);

// The whole file read into `content`, whose storage serves again, with a single read. Fails with
// std::runtime_error.
void ReadFlatFile(const char* fileName, std::string& content);

// The size of the first entry of `heading` in the text of an explanation file: from its heading
// line to the "^" line that ends it. 0 when there is none.
size_t EntrySize(std::string_view explanations, std::string_view heading);
