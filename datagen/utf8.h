// The step from one character of the sources to its GBK bytes and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/utf8.h"

// The two GBK bytes of a character, or empty when GBK has no two-byte code for it.
std::optional<Text> CharToGbk(char32_t codePoint);

// The character of a two-byte GBK text, or empty when the bytes are no two-byte GBK character.
std::optional<char32_t> GbkToChar(std::string_view gbk);

// "U+597D" (好), for messages that name a character.
std::string DescribeChar(char32_t codePoint);
