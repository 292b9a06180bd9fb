// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/zinnia_recognizer.h"

#include <zinnia.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "handwriting/drawing_text.h"
#include "platform/utf8.h"

namespace {

// The one character of a UTF-8 text, or 0.
char32_t OnlyCharacter(const char* utf8) {
  // Anything that does not decode as exactly one code point maps to 0, such as invalid UTF-8 or a
  // label of two characters, so callers get 0 rather than an error.
  const std::optional<std::u32string> decoded = DecodeUtf8(utf8);
  return decoded && decoded->size() == 1 ? (*decoded)[0] : 0;
}

}  // namespace

ZinniaRecognizer::ZinniaRecognizer(const char* modelFile)
    : recognizer_(zinnia::Recognizer::create()), character_(zinnia::Character::create()) {
  // The model is opened before known_ is filled, so a failing constructor throws with the file
  // name and zinnia's own reason.
  if (!recognizer_->open(modelFile)) {
    throw std::runtime_error(std::string("zinnia cannot open ") + modelFile + ": " +
                             recognizer_->what());
  }
  // Labels that are not one character all collapse into the single entry 0, so Count can be lower
  // than the model's size.
  for (size_t k = 0; k < recognizer_->size(); ++k)
    known_.insert(OnlyCharacter(recognizer_->value(k)));
}

ZinniaRecognizer::~ZinniaRecognizer() = default;

std::vector<char32_t> ZinniaRecognizer::Recognize(const Drawing& drawing, size_t count) {
  // The one Character object is reused, so it is cleared and given the box size before each
  // drawing. Coordinates are rounded half away from zero, so 12.5 becomes 13.
  character_->clear();
  character_->set_width(kDrawingBoxSize);
  character_->set_height(kDrawingBoxSize);
  for (size_t stroke = 0; stroke < drawing.size(); ++stroke) {
    for (const StrokePoint& point : drawing[stroke]) {
      character_->add(stroke, static_cast<int>(std::lround(point.x)),
                      static_cast<int>(std::lround(point.y)));
    }
  }
  std::vector<char32_t> candidates;
  const std::unique_ptr<zinnia::Result> result(recognizer_->classify(*character_, count));
  // A null result gives an empty list, not an error.
  if (!result) return candidates;
  for (size_t k = 0; k < result->size(); ++k)
    candidates.push_back(OnlyCharacter(result->value(k)));
  return candidates;
}
