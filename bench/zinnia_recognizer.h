// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zinnia, the trained handwriting recognizer of Linux input methods, with Debian's model of the
// 6,763 characters of GB2312 (tegaki-zinnia-simplified-chinese): what the dictionary's own
// recognizer is measured against, in the benchmarks only.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "handwriting/drawing.h"

namespace zinnia {
class Character;
class Recognizer;
}  // namespace zinnia

class ZinniaRecognizer {
 public:
  // Fails with std::runtime_error when the model cannot be read.
  explicit ZinniaRecognizer(const char* modelFile);
  ~ZinniaRecognizer();

  bool Knows(char32_t character) const { return known_.contains(character); }
  size_t Count() const { return known_.size(); }

  // At most `count` characters, the likest first, for a drawing in the 1000-unit box.
  std::vector<char32_t> Recognize(const Drawing& drawing, size_t count);

 private:
  std::unique_ptr<zinnia::Recognizer> recognizer_;
  std::unique_ptr<zinnia::Character> character_;
  std::unordered_set<char32_t> known_;
};
