// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stroke_order_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/design_font.h"
#include "app/stroke_paths.h"
#include "app/window_placement.h"
#include "platform/gbk.h"
#include "strokes/stroke_file_format.h"

namespace {

const QSize kClientSize(360, 392);
constexpr int kMargin = 12;
constexpr int kHintHeight = 28;
constexpr int kFrameInterval = 16;  // milliseconds: about sixty frames a second
const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kRadicalInk(204, 0, 0);
const QColor kGuide(222, 222, 222);
const QColor kPracticeGrid(232, 168, 168);
const QColor kNumberInk(0, 0, 255);
const QColor kHintInk(96, 96, 96);
// In units of the character's square: the brush that lays ink along the median, clipped to the
// stroke's outline; wide enough to cover the broadest stroke.
constexpr qreal kBrushWidth = 160;
constexpr float kNumberDistance = 36;
constexpr int kNumberPixels = 17;
constexpr int kMessagePixels = 20;
constexpr int kHintPixels = 14;

QString ToQt(const Text& text) { return QString::fromStdString(GbkToUtf8(text)); }

const QColor& InkOf(const Stroke& stroke) { return stroke.inRadical ? kRadicalInk : kInk; }

}  // namespace

StrokeOrderWindow::StrokeOrderWindow(const StrokeOrder& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model) {
  setObjectName("StrokeOrder1");
  resize(kClientSize);
  setMinimumSize(kClientSize / 2);
  setFocusPolicy(Qt::StrongFocus);
  message_ = new QLabel(this);
  message_->setObjectName("Message");
  message_->setFont(DesignFont(kMessagePixels));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->hide();
  ticker_.setInterval(kFrameInterval);
  connect(&ticker_, &QTimer::timeout, this, [this] {
    ShowAt(static_cast<int>(clock_.elapsed()));
    if (elapsed_ >= model_.Duration()) ticker_.stop();
  });
}

void StrokeOrderWindow::Restart(const QWidget* beside) {
  setWindowTitle(ToQt(model_.Caption()));
  outlines_.clear();
  if (model_.Strokes()) {
    for (const Stroke& stroke : model_.Strokes()->strokes) outlines_.push_back(OutlinePath(stroke));
  }
  message_->setText(ToQt(model_.Message()));
  message_->setVisible(!model_.Strokes());
  if (!placed_) {
    placed_ = true;
    PlaceBeside(this, beside);
  }
  show();
  raise();
  activateWindow();
  clock_.start();
  ShowAt(0);
  if (model_.Duration() > 0) {
    ticker_.start();
  } else {
    ticker_.stop();
  }
}

void StrokeOrderWindow::ShowAt(int elapsedMilliseconds) {
  elapsed_ = elapsedMilliseconds;
  update();
}

QRectF StrokeOrderWindow::CharacterSquare() const {
  const qreal side =
      std::max(1, std::min(width(), height() - kHintHeight) - 2 * kMargin);
  return {(width() - side) / 2, (height() - kHintHeight - side) / 2, side, side};
}

QTransform StrokeOrderWindow::CharacterTransform() const {
  const QRectF square = CharacterSquare();
  QTransform transform;
  transform.translate(square.left(), square.top());
  transform.scale(square.width() / kStrokeGridSize, square.height() / kStrokeGridSize);
  return transform;
}

void StrokeOrderWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kPaper);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPracticeGrid(painter);
  if (!model_.Strokes()) return;
  const StrokeOrderFrame frame =
      FrameAt(elapsed_, static_cast<int>(model_.Strokes()->strokes.size()));
  PaintStrokes(painter, frame);
  if (frame.finished) PaintNumbers(painter);
  // The window's one hint: how to see it again.
  painter.setPen(kHintInk);
  painter.setFont(DesignFont(kHintPixels));
  painter.drawText(QRect(0, height() - kHintHeight, width(), kHintHeight), Qt::AlignCenter,
                   QStringLiteral("单击、回车或空格：重放"));
}

// The square of a writing exercise book, with its middle lines and diagonals dashed.
void StrokeOrderWindow::PaintPracticeGrid(QPainter& painter) const {
  const QRectF square = CharacterSquare();
  painter.setPen(QPen(kPracticeGrid, 1));
  painter.drawRect(square);
  painter.setPen(QPen(kPracticeGrid, 1, Qt::DashLine));
  const QPointF centre = square.center();
  painter.drawLine(QPointF(square.left(), centre.y()), QPointF(square.right(), centre.y()));
  painter.drawLine(QPointF(centre.x(), square.top()), QPointF(centre.x(), square.bottom()));
  painter.drawLine(square.topLeft(), square.bottomRight());
  painter.drawLine(square.topRight(), square.bottomLeft());
}

// The strokes to come in the guide's grey, those written in ink, and the one being written as
// far as the brush has gone along its median.
void StrokeOrderWindow::PaintStrokes(QPainter& painter, const StrokeOrderFrame& frame) const {
  const std::vector<Stroke>& strokes = model_.Strokes()->strokes;
  painter.save();
  painter.setTransform(CharacterTransform());
  painter.setPen(Qt::NoPen);
  for (size_t k = 0; k < strokes.size(); ++k) {
    const bool written = static_cast<int>(k) < frame.wholeStrokes;
    painter.fillPath(outlines_[k], written ? InkOf(strokes[k]) : kGuide);
  }
  if (!frame.finished && frame.growingPart > 0) {
    const Stroke& growing = strokes[frame.wholeStrokes];
    painter.setClipPath(outlines_[frame.wholeStrokes]);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(InkOf(growing), kBrushWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(MedianPath(MedianUpTo(growing.median, frame.growingPart)));
  }
  painter.restore();
}

// Each stroke's number before its start, blue with a white rim so that it reads over the ink. The
// rim is the number drawn white a pixel off to each side: glyphs come from the font cache, where
// stroking the number's outline would cost more than the whole character.
void StrokeOrderWindow::PaintNumbers(QPainter& painter) const {
  const std::vector<Stroke>& strokes = model_.Strokes()->strokes;
  const QTransform transform = CharacterTransform();
  painter.setFont(DesignFont(kNumberPixels, true));
  const QFontMetrics metrics(painter.font());
  for (size_t k = 0; k < strokes.size(); ++k) {
    const StrokePoint place = NumberPlace(strokes[k].median, kNumberDistance);
    const QPoint centre = transform.map(QPointF(place.x, place.y)).toPoint();
    const QString number = QString::number(k + 1);
    const QPoint baseline(centre.x() - metrics.horizontalAdvance(number) / 2,
                          centre.y() + (metrics.ascent() - metrics.descent()) / 2);
    painter.setPen(kPaper);
    for (QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
      painter.drawText(baseline + offset, number);
    painter.setPen(kNumberInk);
    painter.drawText(baseline, number);
  }
}

void StrokeOrderWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  message_->setGeometry(CharacterSquare().toRect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

void StrokeOrderWindow::mousePressEvent(QMouseEvent*) { emit replayRequested(); }

void StrokeOrderWindow::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int key = event->key();
  if (key == Qt::Key_Escape || (control && key == Qt::Key_W)) {
    close();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
             (control && key == Qt::Key_B)) {
    emit replayRequested();
  } else {
    QWidget::keyPressEvent(event);
  }
}
