// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gbk.h"

#include <endian.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/utf8.h"

// The tables come from glibc's GB18030 converter, limited to its one- and two-byte codes: they
// give real characters for the components at FE50..FEA0 and for A8BC/A8BF, where glibc's GBK
// converter fails. They are built once, on first use, and read without locks afterwards.
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLeadCount = 0xFE - 0x81 + 1;
constexpr int kTrailCount = 0xFE - 0x40 + 1;

class GbkTables {
 public:
  // Every two-byte code goes through the converter in one call, which costs a fraction of a call
  // per code; each code is one character, so the n-th character out is the n-th code's.
  GbkTables() {
    iconv_t cd = iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      std::fputs("GB18030 converter unavailable in this C library\n", stderr);
      std::abort();
    }
    std::vector<uint16_t> codes;
    std::string in;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        codes.push_back(static_cast<uint16_t>(lead << 8 | trail));
        in += static_cast<char>(lead);
        in += static_cast<char>(trail);
      }
    }
    std::vector<uint32_t> out(codes.size());
    char* inPtr = in.data();
    size_t inLeft = in.size();
    while (inLeft > 0) {
      const size_t done = (in.size() - inLeft) / 2;
      char* outPtr = reinterpret_cast<char*>(out.data() + done);
      size_t outLeft = (out.size() - done) * sizeof(uint32_t);
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
      // A code the converter refuses stays without a character.
      const size_t refused = (in.size() - inLeft) / 2;
      out[refused] = 0;
      inPtr += 2;
      inLeft -= 2;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    for (size_t i = 0; i < codes.size(); ++i) {
      const auto codePoint = static_cast<char32_t>(le32toh(out[i]));
      if (codePoint == 0) continue;
      decode_[Index(codes[i] >> 8, codes[i] & 0xFF)] = codePoint;
      encode_.emplace_back(codePoint, codes[i]);
    }
    iconv_close(cd);
    // Where two codes share a character, the lower code is the one that encodes it: sorted by
    // character and then code, the first of each character stays.
    std::sort(encode_.begin(), encode_.end());
    encode_.erase(std::unique(encode_.begin(), encode_.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  encode_.end());
  }

  char32_t Decode(unsigned char lead, unsigned char trail) const {
    if (!IsGbkLeadByte(lead) || !IsGbkTrailByte(trail)) return 0;
    return decode_[Index(lead, trail)];
  }

  std::optional<uint16_t> Encode(char32_t codePoint) const {
    auto it = std::lower_bound(encode_.begin(), encode_.end(), codePoint,
                               [](const auto& entry, char32_t cp) { return entry.first < cp; });
    if (it == encode_.end() || it->first != codePoint) return std::nullopt;
    return it->second;
  }

 private:
  static int Index(int lead, int trail) { return (lead - 0x81) * kTrailCount + (trail - 0x40); }

  std::array<char32_t, kLeadCount * kTrailCount> decode_{};
  std::vector<std::pair<char32_t, uint16_t>> encode_;
};

const GbkTables& Tables() {
  static const GbkTables tables;
  return tables;
}

}  // namespace

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsGbkTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

std::string GbkToUtf8(std::string_view gbk) {
  const GbkTables& tables = Tables();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  for (size_t i = 0; i < gbk.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(gbk[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      continue;
    }
    char32_t cp = 0;
    if (i + 1 < gbk.size()) cp = tables.Decode(byte, static_cast<unsigned char>(gbk[i + 1]));
    if (cp != 0) {
      ++i;
    } else {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

namespace {

// Encodes UTF-8 as GBK; a character without a code (or a malformed byte) is replaced by
// `substitute`, or fails the whole conversion when there is none.
std::optional<Text> Encode(std::string_view utf8, std::optional<char> substitute) {
  const GbkTables& tables = Tables();
  Text out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    std::optional<char32_t> cp = NextUtf8(utf8, i);
    std::optional<uint16_t> code;
    if (cp && *cp < 0x80) {
      out += static_cast<char>(*cp);
      continue;
    }
    if (cp) code = tables.Encode(*cp);
    if (!code) {
      if (!substitute) return std::nullopt;
      out += *substitute;
      if (!cp) ++i;
      continue;
    }
    out += static_cast<char>(*code >> 8);
    out += static_cast<char>(*code & 0xFF);
  }
  return out;
}

}  // namespace

std::optional<Text> Utf8ToGbk(std::string_view utf8) { return Encode(utf8, std::nullopt); }

Text Utf8ToGbkReplacing(std::string_view utf8) { return *Encode(utf8, '?'); }

std::optional<char32_t> FirstCharacterGbkLacks(std::string_view utf8) {
  const GbkTables& tables = Tables();
  for (size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> cp = NextUtf8(utf8, i);
    if (!cp) return kReplacement;
    if (*cp >= 0x80 && !tables.Encode(*cp)) return *cp;
  }
  return std::nullopt;
}

Text Gbk(std::string_view utf8Literal) {
  std::optional<Text> text = Utf8ToGbk(utf8Literal);
  if (!text) {
    std::fprintf(stderr, "literal without GBK code: %.*s\n", static_cast<int>(utf8Literal.size()),
                 utf8Literal.data());
    std::abort();
  }
  return *text;
}

std::optional<Text> CharToGbk(char32_t codePoint) {
  std::optional<Text> gbk = Utf8ToGbk(EncodeUtf8(codePoint));
  if (!gbk || gbk->size() != 2) return std::nullopt;
  return gbk;
}

std::optional<char32_t> GbkToChar(std::string_view gbk) {
  if (gbk.size() != 2 || !IsGbkLeadByte(static_cast<unsigned char>(gbk[0])) ||
      !IsGbkTrailByte(static_cast<unsigned char>(gbk[1]))) {
    return std::nullopt;
  }
  std::optional<std::u32string> decoded = DecodeUtf8(GbkToUtf8(gbk));
  if (!decoded || decoded->size() != 1 || (*decoded)[0] == 0xFFFD) return std::nullopt;
  return (*decoded)[0];
}
