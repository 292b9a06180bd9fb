#include "tables/scrambled_file.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/files.h"
#include "platform/platform_error.h"

void ReadScrambledFile(const Text& fileName, int modulus, Text& text) {
  ReadOnlyFile file(fileName);
  Text plain;
  std::array<char, 64 * 1024> block;
  long long position = 0;  // of the byte, counted from 1; files may pass 2 GiB
  while (size_t count = file.Read(block.data(), block.size())) {
    if (modulus == 0) throw PlatformError::DivisionByZero();
    for (size_t k = 0; k < count; ++k) {
      const long long shift = ++position % modulus;
      plain += static_cast<char>(static_cast<unsigned char>(block[k]) + shift);
    }
  }
  text = std::move(plain);
}

void StringToStream(const Text& text, MemoryStream& stream) {
  const uint32_t length = static_cast<uint32_t>(text.size());
  const unsigned char lengthBytes[4] = {
      static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
      static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
  stream.Write(lengthBytes, sizeof lengthBytes);
  if (!text.empty()) stream.Write(text.data(), text.size());
  stream.Seek(4);
}
