// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/handwriting_pad.h"

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "strokes/median_file.h"
#include "strokes/median_file_format.h"

std::unique_ptr<const Recognizer> HandwritingPad::FromDataFolder() {
  return std::make_unique<const Recognizer>(ReadMedianFile(Text(kMedianFileName)));
}

HandwritingPad::HandwritingPad(RecognizerSource source) : source_(std::move(source)) {}

// A file that cannot be read is the pad's own trouble, which it shows in place of candidates: the
// rest of the dictionary works on without it, so the error goes no further.
void HandwritingPad::Open() {
  if (recognizer_) return;
  try {
    recognizer_ = source_();
    loadError_.reset();
  } catch (const PlatformError& error) {
    loadError_ = error.Message();
  }
  Changed();
}

void HandwritingPad::AddStroke(InkStroke stroke) {
  if (stroke.empty()) return;
  strokes_.push_back(std::move(stroke));
  Changed();
}

void HandwritingPad::Undo() {
  if (strokes_.empty()) return;
  strokes_.pop_back();
  Changed();
}

void HandwritingPad::Clear() {
  if (strokes_.empty() && !unlisted_) return;
  strokes_.clear();
  Changed();
}

std::optional<Text> HandwritingPad::Pick(size_t number) {
  if (number >= candidates_.size()) return std::nullopt;
  const char32_t character = candidates_[number];
  std::optional<Text> text = CharToGbk(character);
  if (!text) {
    unlisted_ = character;
    NotifyChanged();
    return std::nullopt;
  }
  Clear();
  return text;
}

void HandwritingPad::Changed() {
  unlisted_.reset();
  candidates_.clear();
  if (recognizer_) {
    for (const Candidate& candidate : recognizer_->Recognize(strokes_, kPadCandidates)) {
      candidates_.push_back(candidate.character);
    }
  }
  NotifyChanged();
}
