// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/drawing_text.h"

#include <charconv>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// One coordinate: digits alone, from 0 to the box's size.
bool ParseCoordinate(std::string_view text, float& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "-0" reads as 0 without error, so a leading '-' is refused here; "12a" stops early and fails
  // the end check; "1001" exceeds the box.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      text.front() == '-' || number > kDrawingBoxSize) {
    return false;
  }
  value = static_cast<float>(number);
  return true;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

DrawingText ParseDrawingText(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A blank line is reported as having no strokes, rather than as stroke 1 having no points.
  if (line.find_first_not_of(" \t") == std::string_view::npos) return {{}, "no strokes"};
  DrawingText parsed;
  size_t strokeStart = 0;
  for (int strokeNumber = 1;; ++strokeNumber) {
    // The last stroke has no ';' after it, so npos is clamped to the line's end.
    const size_t strokeEnd = std::min(line.find(';', strokeStart), line.size());
    const std::string_view stroke = line.substr(strokeStart, strokeEnd - strokeStart);
    InkStroke& ink = parsed.drawing.emplace_back();
    size_t at = 0;
    while (at < stroke.size()) {
      while (at < stroke.size() && IsBlank(stroke[at]))
        ++at;
      if (at == stroke.size()) break;
      size_t end = at;
      while (end < stroke.size() && !IsBlank(stroke[end]))
        ++end;
      const std::string_view point = stroke.substr(at, end - at);
      // Only the first comma splits the point: in "1,2,3" the y text "2,3" stops at the comma and
      // fails the end check.
      const size_t comma = point.find(',');
      StrokePoint value;
      if (comma == std::string_view::npos || !ParseCoordinate(point.substr(0, comma), value.x) ||
          !ParseCoordinate(point.substr(comma + 1), value.y)) {
        // Any error returns an empty drawing, so the strokes read so far are discarded.
        return {{},
                "stroke " + std::to_string(strokeNumber) + ": " + Quoted(point) +
                    " is no point x,y of whole numbers from 0 to " +
                    std::to_string(kDrawingBoxSize)};
      }
      ink.push_back(value);
      at = end;
    }
    // An empty stroke, as between ";;" or after a trailing ';', fails the whole line.
    if (ink.empty()) return {{}, "stroke " + std::to_string(strokeNumber) + " has no points"};
    if (strokeEnd == line.size()) return parsed;
    strokeStart = strokeEnd + 1;
  }
}
