/*
 * Converts single code points to two-byte GBK and back through the UTF-8 converters, refusing
 * anything that is not exactly one two-byte character, and formats code points for messages.
 */
#include "datagen/utf8.h"

#include <cstdio>

#include "platform/gbk.h"

std::optional<Text> CharToGbk(char32_t codePoint) {
  std::optional<Text> gbk = Utf8ToGbk(EncodeUtf8(codePoint));
  // A one-byte result, such as ASCII, counts as no two-byte code.
  if (!gbk || gbk->size() != 2) return std::nullopt;
  return gbk;
}

std::optional<char32_t> GbkToChar(std::string_view gbk) {
  if (gbk.size() != 2 || !IsGbkLeadByte(static_cast<unsigned char>(gbk[0])) ||
      !IsGbkTrailByte(static_cast<unsigned char>(gbk[1]))) {
    return std::nullopt;
  }
  std::optional<std::u32string> decoded = DecodeUtf8(GbkToUtf8(gbk));
  // The result must be a single code point other than U+FFFD.
  if (!decoded || decoded->size() != 1 || (*decoded)[0] == 0xFFFD) return std::nullopt;
  return (*decoded)[0];
}

std::string DescribeChar(char32_t codePoint) {
  char code[16];
  // %04X pads to at least four hex digits; code points above U+FFFF print five or six, as in
  // U+20000.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
  return std::string(code) + " (" + EncodeUtf8(codePoint) + ")";
}
