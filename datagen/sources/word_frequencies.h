// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How often words occur in running text, from the dictionary of the jieba segmenter (Debian
// package python3-jieba, MIT licence): lines "word count [part of speech]", the words mostly in
// simplified characters.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

using WordFrequencies = std::unordered_map<std::u32string, long>;

// A line that is no "word count [tag]" fails with its number.
WordFrequencies ParseWordFrequencies(std::string_view text, const std::string& fileName);
