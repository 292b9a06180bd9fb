// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The GBK codec: GBK text inside, UTF-8 on screen, on disk names and on the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

// Every byte sequence converts; a byte that starts no valid code becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

// Empty when some character has no one- or two-byte GBK code (or the input is not UTF-8).
std::optional<Text> Utf8ToGbk(std::string_view utf8);

// The first character that has no GBK code, for a message that names it; U+FFFD for a malformed
// byte. Empty when the whole text converts.
std::optional<char32_t> FirstCharacterGbkLacks(std::string_view utf8);

// For texts that need not round-trip, such as a path in a message: characters GBK lacks become "?".
Text Utf8ToGbkReplacing(std::string_view utf8);

// For the system's own literals, written in the source as UTF-8. A literal that GBK cannot
// hold is a programming error and stops the program.
Text Gbk(std::string_view utf8Literal);

// The two GBK bytes of a character, or empty when GBK has no two-byte code for it.
std::optional<Text> CharToGbk(char32_t codePoint);

// The character of a two-byte GBK text, or empty when the bytes are no two-byte GBK character.
std::optional<char32_t> GbkToChar(std::string_view gbk);

// True when the two bytes form a GBK two-byte code.
bool IsGbkLeadByte(unsigned char byte);
bool IsGbkTrailByte(unsigned char byte);
