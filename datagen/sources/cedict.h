// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CC-CEDICT: Chinese words with their tone-numbered pinyin and English glosses. Lines are
// "traditional simplified [pin1 yin1] /gloss/gloss/"; lines starting with "#" are comments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CedictEntry {
  std::u32string traditional;
  std::u32string simplified;
  std::vector<std::string> syllables;  // as written: "hao3", "Bei3", "xx5", "A"
  std::vector<std::string> glosses;
};

struct Cedict {
  std::vector<CedictEntry> entries;
  std::string date;  // of the release, from its "#! date=" line, when there is one
};

// A line that is neither a comment nor an entry fails with its number.
Cedict ParseCedict(std::string_view text, const std::string& fileName);
