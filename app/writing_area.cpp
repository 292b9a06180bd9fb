// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/writing_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>

#include "app/color_scheme.h"
#include "app/guide_grid.h"
#include "handwriting/drawing_text.h"

namespace {

// In units of the box: about a brush's width on a square of a few hundred pixels.
constexpr qreal kInkWidth = 24;

QPointF ToQt(StrokePoint point) {
  return {point.x, point.y};
}

// The stroke through its points, each corner rounded by a curve from the middle of the piece
// before it to the middle of the piece after, so that the ink looks drawn, not plotted.
QPainterPath InkPath(const InkStroke& stroke) {
  QPainterPath path(ToQt(stroke.front()));
  if (stroke.size() == 1) {
    path.lineTo(ToQt(stroke.front()));  // a tap: the round cap alone makes a dot
    return path;
  }
  for (size_t k = 1; k + 1 < stroke.size(); ++k) {
    path.quadTo(ToQt(stroke[k]), (ToQt(stroke[k]) + ToQt(stroke[k + 1])) / 2);
  }
  path.lineTo(ToQt(stroke.back()));
  return path;
}

}  // namespace

WritingArea::WritingArea(const HandwritingPad& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setAttribute(Qt::WA_AcceptTouchEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

QTransform WritingArea::BoxTransform() const {
  const qreal side = std::min(width(), height());
  QTransform transform;
  transform.translate((width() - side) / 2, (height() - side) / 2);
  transform.scale(side / kDrawingBoxSize, side / kDrawingBoxSize);
  return transform;
}

StrokePoint WritingArea::InBox(QPointF position) const {
  const QPointF point = BoxTransform().inverted().map(position);
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

void WritingArea::PenDown(QPointF position) {
  penDown_ = true;
  writing_ = {InBox(position)};
  update();
}

// Only the piece just added is painted again: the ink keeps up with the pointer however many
// strokes the pad holds.
void WritingArea::PenMoved(QPointF position) {
  if (!penDown_) return;
  const StrokePoint point = InBox(position);
  if (point == writing_.back()) return;
  const QPointF from = BoxTransform().map(ToQt(writing_.back()));
  writing_.push_back(point);
  const qreal margin = BoxTransform().m11() * kInkWidth + 2;
  update(QRectF(from, position)
             .normalized()
             .adjusted(-margin, -margin, margin, margin)
             .toAlignedRect());
}

void WritingArea::PenUp() {
  if (!penDown_) return;
  penDown_ = false;
  const InkStroke stroke = std::move(writing_);
  writing_.clear();
  emit strokeWritten(stroke);
  update();
}

void WritingArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PenDown(event->position());
}

void WritingArea::mouseMoveEvent(QMouseEvent* event) {
  PenMoved(event->position());
}

void WritingArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) PenUp();
}

// A pen's events are taken here, so that Qt makes no mouse events of them as well.
void WritingArea::tabletEvent(QTabletEvent* event) {
  switch (event->type()) {
    case QEvent::TabletPress:
      PenDown(event->position());
      break;
    case QEvent::TabletMove:
      PenMoved(event->position());
      break;
    case QEvent::TabletRelease:
      PenUp();
      break;
    default:
      return;
  }
  event->accept();
}

// A finger writes with its first touch point; a second finger adds nothing.
bool WritingArea::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto* touch = static_cast<QTouchEvent*>(event);
      if (touch->points().isEmpty()) return true;
      const QEventPoint& point = touch->points().first();
      if (event->type() == QEvent::TouchBegin) {
        PenDown(point.position());
      } else {
        PenMoved(point.position());
      }
      if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) PenUp();
      event->accept();
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

void WritingArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setRenderHint(QPainter::Antialiasing);
  const QTransform box = BoxTransform();
  const QRectF square = box.mapRect(QRectF(0, 0, kDrawingBoxSize, kDrawingBoxSize));
  const PaperColours colours = PaperColoursOf(SchemeOf(palette()));
  painter.fillRect(square, colours.paper);
  PaintGuideGrid(painter, square.adjusted(0, 0, -1, -1), GuideGrid::kMiZiGe,
                 QPen(colours.guide, 1), QPen(colours.guide, 1));

  painter.setTransform(box);
  painter.setPen(QPen(colours.ink, kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  for (const InkStroke& stroke : model_.Strokes())
    painter.drawPath(InkPath(stroke));
  if (!writing_.empty()) painter.drawPath(InkPath(writing_));
}
