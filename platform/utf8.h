// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// UTF-8, the encoding of the screen, the clipboard, file names on disk and the open data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads the code point at text[i] and moves i past it; empty on a malformed sequence (i stays).
std::optional<char32_t> NextUtf8(std::string_view text, size_t& i);

void AppendUtf8(std::string& out, char32_t codePoint);

// Empty when the bytes are not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// "U+597D (好)", for messages that name a character.
std::string DescribeChar(char32_t codePoint);
