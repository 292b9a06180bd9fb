#include "tables/scrambled_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/platform_error.h"

namespace {

// Shifts every byte by its position (from 1) modulo the modulus, up or down. The remainder is
// carried along instead of divided out afresh for each byte.
class PositionShift {
 public:
  explicit PositionShift(int modulus)
      : modulus_(modulus < 0 ? -static_cast<long long>(modulus) : modulus) {
    if (modulus_ == 0) throw PlatformError::DivisionByZero();
  }
  unsigned char Next() {
    if (++remainder_ == modulus_) remainder_ = 0;
    return static_cast<unsigned char>(remainder_);
  }

 private:
  long long modulus_;
  long long remainder_ = 0;
};

}  // namespace

void ReadScrambledFile(const Text& fileName, int modulus, Text& text) {
  ReadOnlyFile file(fileName);
  Text plain;
  std::array<char, 64 * 1024> block;
  std::optional<PositionShift> shift;
  while (size_t count = file.Read(block.data(), block.size())) {
    if (!shift) shift.emplace(modulus);
    const size_t start = plain.size();
    plain.resize(start + count);
    for (size_t k = 0; k < count; ++k) {
      plain[start + k] = static_cast<char>(static_cast<unsigned char>(block[k]) + shift->Next());
    }
  }
  text = std::move(plain);
}

Text ScrambleText(const Text& plain, int modulus) {
  PositionShift shift(modulus);
  Text stored(plain.size(), '\0');
  for (size_t k = 0; k < plain.size(); ++k) {
    stored[k] = static_cast<char>(static_cast<unsigned char>(plain[k]) - shift.Next());
  }
  return stored;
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
