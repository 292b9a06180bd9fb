// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Chinese characters in a text of any kind, for taking a list of characters in from a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// True for the ideographs: the CJK unified ideographs with all their extensions, the
// compatibility ideographs and 〇.
bool IsChineseCharacter(char32_t codePoint);

// The Chinese characters of a UTF-8 text, each once, in the order they first occur; nothing when
// the text is not UTF-8.
std::optional<std::u32string> DistinctChineseCharacters(std::string_view utf8);
