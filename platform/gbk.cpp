#include "platform/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
  GbkTables() {
    iconv_t cd = iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      std::fputs("GB18030 converter unavailable in this C library\n", stderr);
      std::abort();
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        unsigned char out[4] = {};
        char* inPtr = in;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t inLeft = 2;
        size_t outLeft = 4;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
            inLeft != 0 || outLeft != 0) {
          continue;
        }
        char32_t codePoint = out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
        uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
        decode_[Index(lead, trail)] = codePoint;
        encode_.emplace_back(codePoint, code);
      }
    }
    iconv_close(cd);
    // Where two codes share a character, the lower code is the one that encodes it.
    std::stable_sort(encode_.begin(), encode_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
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
