// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/stroke_order.h"

#include <algorithm>
#include <cmath>

#include "platform/conversions.h"
#include "platform/translation.h"

namespace {

float Distance(StrokePoint a, StrokePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// The median is measured first, then walked again segment by segment, keeping whole segments until
// the remaining length falls inside one. For example, with (0,0), (10,0), (10,10) and part 0.75,
// the length is 20 and 15 is left: the first segment leaves 5, and the second is cut halfway at
// (10,5).
std::vector<StrokePoint> MedianUpTo(const std::vector<StrokePoint>& median, float part) {
  if (median.empty()) return {};
  float length = 0;
  for (size_t k = 1; k < median.size(); ++k) length += Distance(median[k - 1], median[k]);
  float left = std::clamp(part, 0.0f, 1.0f) * length;
  std::vector<StrokePoint> drawn{median.front()};
  for (size_t k = 1; k < median.size(); ++k) {
    const float segment = Distance(median[k - 1], median[k]);
    if (segment >= left) {
      // A zero-length segment reached with nothing left would divide by zero, so its start point
      // is taken.
      const float t = segment > 0 ? left / segment : 0;
      drawn.push_back({median[k - 1].x + t * (median[k].x - median[k - 1].x),
                       median[k - 1].y + t * (median[k].y - median[k - 1].y)});
      return drawn;
    }
    left -= segment;
    drawn.push_back(median[k]);
  }
  return drawn;
}

// The direction is taken from the start to the first later point that differs from it, so leading
// repeated points are skipped. For example, with start (100,100), next point (100,200) and
// distance 30, the result is (100,70). A median whose points all coincide gives the start itself.
StrokePoint NumberPlace(const std::vector<StrokePoint>& median, float distance) {
  if (median.empty()) return {};
  const StrokePoint start = median.front();
  for (size_t k = 1; k < median.size(); ++k) {
    const float length = Distance(start, median[k]);
    if (length > 0) {
      return {start.x - distance * (median[k].x - start.x) / length,
              start.y - distance * (median[k].y - start.y) / length};
    }
  }
  return start;
}

void StrokeOrder::Show(const Text& character, std::optional<CharacterStrokes> strokes) {
  character_ = character;
  strokes_ = std::move(strokes);
  Replay();
}

void StrokeOrder::Replay() {
  // No strokes gives an animation of no length that is at its end at once.
  Player.Start(strokes_ ? static_cast<int>(strokes_->strokes.size()) : 0);
  NotifyChanged();
}

Text StrokeOrder::Caption() const {
  if (!strokes_) return Tr("StrokeOrder", "笔顺");
  return WithArgs(Tr("StrokeOrder", "笔顺：%1（%2 笔）"),
                  {character_, IntToStr(static_cast<int>(strokes_->strokes.size()))});
}

Text StrokeOrder::Message() const {
  // A caption-only state: a message is shown only when there is nothing to draw.
  if (strokes_) return {};
  if (character_.empty())
    return Tr("StrokeOrder", "详细信息中没有汉字。先双击一个汉字，再看它的笔顺。");
  return WithArgs(Tr("StrokeOrder", "“%1”没有笔顺数据。"), {character_});
}

int StrokeOrder::Duration() const {
  return strokes_ ? static_cast<int>(strokes_->strokes.size()) * kMillisecondsPerStroke : 0;
}
