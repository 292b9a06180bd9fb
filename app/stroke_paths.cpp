// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stroke_paths.h"

namespace {

QPointF ToQt(StrokePoint point) { return {point.x, point.y}; }

}  // namespace

// Replays the stroke's outline elements in order: 'M' starts a subpath, 'L', 'Q' and 'C' use one,
// two and three points, and 'Z' closes the subpath. An element of any other kind adds nothing to
// the path.
QPainterPath OutlinePath(const Stroke& stroke) {
  QPainterPath path;
  for (const OutlineElement& element : stroke.outline) {
    const auto& p = element.points;
    switch (element.kind) {
      case 'M': path.moveTo(ToQt(p[0])); break;
      case 'L': path.lineTo(ToQt(p[0])); break;
      case 'Q': path.quadTo(ToQt(p[0]), ToQt(p[1])); break;
      case 'C': path.cubicTo(ToQt(p[0]), ToQt(p[1]), ToQt(p[2])); break;
      case 'Z': path.closeSubpath(); break;
    }
  }
  return path;
}

// A polyline through the median's points in their order. An empty median gives an empty path, and
// a single point gives a path that only moves to it.
QPainterPath MedianPath(const std::vector<StrokePoint>& median) {
  QPainterPath path;
  if (median.empty()) return path;
  path.moveTo(ToQt(median.front()));
  for (size_t k = 1; k < median.size(); ++k) path.lineTo(ToQt(median[k]));
  return path;
}
