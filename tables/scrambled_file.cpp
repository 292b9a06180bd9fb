// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/scrambled_file.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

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

constexpr size_t kBlockSize = 64 * 1024;

// The shifts of consecutive bytes, a block at a time, so that a block is unscrambled by adding a
// run of them, which the compiler does a vector at a time. They repeat with the modulus: for any
// modulus but a huge one, one run laid out once serves every block from a moving start.
class ShiftRuns {
 public:
  explicit ShiftRuns(int modulus)
      : shift_(modulus), period_(std::abs(static_cast<long long>(modulus))) {
    if (Repeats()) {
      run_.resize(kBlockSize + static_cast<size_t>(period_));
      for (unsigned char& next : run_)
        next = shift_.Next();
    } else {
      run_.resize(kBlockSize);
    }
  }

  const unsigned char* Next(size_t count) {
    if (!Repeats()) {
      for (size_t k = 0; k < count; ++k)
        run_[k] = shift_.Next();
      return run_.data();
    }
    const unsigned char* run = run_.data() + start_;
    start_ = (start_ + count) % static_cast<size_t>(period_);
    return run;
  }

 private:
  bool Repeats() const { return period_ <= static_cast<long long>(kBlockSize); }

  PositionShift shift_;
  long long period_;
  std::vector<unsigned char> run_;
  size_t start_ = 0;
};

}  // namespace

void ReadScrambledFile(const Text& fileName, int modulus, Text& text) {
  ReadOnlyFile file(fileName);
  Text plain;
  std::array<char, kBlockSize> block;
  std::optional<ShiftRuns> shifts;
  while (size_t count = file.Read(block.data(), block.size())) {
    if (!shifts) shifts.emplace(modulus);
    const unsigned char* run = shifts->Next(count);
    const size_t start = plain.size();
    plain.resize(start + count);
    char* out = plain.data() + start;
    for (size_t k = 0; k < count; ++k) {
      out[k] = static_cast<char>(static_cast<unsigned char>(block[k]) + run[k]);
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
