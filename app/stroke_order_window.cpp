// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stroke_order_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/color_scheme.h"
#include "app/design_font.h"
#include "app/guide_grid.h"
#include "app/stroke_look_settings.h"
#include "app/stroke_order_controls.h"
#include "app/stroke_paths.h"
#include "app/zoom_steps.h"
#include "app/window_placement.h"
#include "platform/gbk.h"
#include "strokes/stroke_file_format.h"

namespace {

// The character's area at the design size; the learner's controls come under it.
constexpr int kCanvasSide = 360;
// The least the character's area shrinks to when the window is made smaller.
constexpr int kLeastCanvasSide = 180;
constexpr int kMargin = 12;
constexpr int kFrameInterval = 16;  // milliseconds: about sixty frames a second
// In units of the character's square: the brush that lays ink along the median, clipped to the
// stroke's outline; wide enough to cover the broadest stroke.
constexpr qreal kBrushWidth = 160;
constexpr float kNumberDistance = 36;
constexpr int kNumberPixels = 17;
constexpr int kMessagePixels = 20;
constexpr int kControlPixels = 13;

// The keys that move the animation or change its speed, and what they do.
const std::pair<int, void (*)(StrokePlayer&)> kPlayerKeys[] = {
    {Qt::Key_Space, [](StrokePlayer& player) { player.PlayPause(); }},
    {Qt::Key_Right, [](StrokePlayer& player) { player.StepForward(); }},
    {Qt::Key_Left, [](StrokePlayer& player) { player.StepBack(); }},
    {Qt::Key_Home, [](StrokePlayer& player) { player.ToStart(); }},
    {Qt::Key_End, [](StrokePlayer& player) { player.ToEnd(); }},
    {Qt::Key_Up, [](StrokePlayer& player) { player.ChangeSpeed(+1); }},
    {Qt::Key_Down, [](StrokePlayer& player) { player.ChangeSpeed(-1); }},
};

// What a screen reader says of the window beyond its title, which names the character and its
// stroke count; a new control gets its row here.
QString ToQt(const Text& text) { return QString::fromStdString(GbkToUtf8(text)); }

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

}  // namespace

StrokeOrderWindow::StrokeOrderWindow(StrokeOrder& model, Dispatcher dispatch, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model),
      dispatch_(std::move(dispatch)) {
  setObjectName("StrokeOrder1");
  setAccessibleDescription(
      tr("空格播放或暂停，←和→一笔一笔地看，Home 和 End 到开头和结尾，↑和↓改变速度，"
         "回车重放，Ctrl+P 练习纸"));
  setFocusPolicy(Qt::StrongFocus);
  message_ = new QLabel(this);
  message_->setObjectName("Message");
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->hide();
  model_.Player.SetLook(ReadStrokeOrderLook());
  savedLook_ = model_.Player.Look();
  controls_ = new StrokeOrderControls(model_.Player, dispatch_, this);
  connect(controls_, &StrokeOrderControls::practiceSheetRequested, this,
          &StrokeOrderWindow::practiceSheetRequested);
  model_.Player.SetChangeListener([this] { PlayerChanged(); });
  ticker_.setInterval(kFrameInterval);
  connect(&ticker_, &QTimer::timeout, this,
          [this] { model_.Player.Advance(static_cast<double>(clock_.restart())); });
  SetZoom(kDesignZoom);
}

void StrokeOrderWindow::Restart(const QWidget* beside) {
  setWindowTitle(ToQt(model_.Caption()));
  outlines_.clear();
  if (model_.Strokes()) {
    for (const Stroke& stroke : model_.Strokes()->strokes) outlines_.push_back(OutlinePath(stroke));
  }
  numbersPlacedFor_ = 0;
  message_->setText(ToQt(model_.Message()));
  message_->setVisible(!model_.Strokes());
  if (!placed_) {
    placed_ = true;
    PlaceBeside(this, beside);
  }
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  PlayerChanged();
}

void StrokeOrderWindow::ShowAt(int elapsedMilliseconds) { model_.Player.Seek(elapsedMilliseconds); }

int StrokeOrderWindow::Elapsed() const { return static_cast<int>(model_.Player.Position()); }

void StrokeOrderWindow::PlayerChanged() {
  if (!model_.Player.Running()) {
    ticker_.stop();
  } else if (!ticker_.isActive()) {
    clock_.restart();
    ticker_.start();
  }
  if (model_.Player.Look() != savedLook_) {
    savedLook_ = model_.Player.Look();
    SaveStrokeOrderLook(savedLook_);
  }
  controls_->Sync();
  update();
}

void StrokeOrderWindow::SetZoom(int percent) {
  scale_ = percent / double(kDesignZoom);
  setFont(DesignFont(Scaled(kControlPixels, scale_)));
  message_->setFont(DesignFont(Scaled(kMessagePixels, scale_)));
  controls_->SetScale(scale_);
  numbersPlacedFor_ = 0;
  const int controlsHeight = controls_->sizeHint().height();
  setMinimumSize(std::max(controls_->minimumSizeHint().width(), Scaled(kLeastCanvasSide, scale_)),
                 Scaled(kLeastCanvasSide, scale_) + controlsHeight);
  resize(std::max(Scaled(kCanvasSide, scale_), controls_->sizeHint().width()),
         Scaled(kCanvasSide, scale_) + controlsHeight);
}

QRectF StrokeOrderWindow::CharacterSquare() const {
  const int canvasHeight = controls_->y();
  const qreal side = std::max(1, std::min(width(), canvasHeight) - 2 * kMargin);
  return {(width() - side) / 2, (canvasHeight - side) / 2, side, side};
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
  const PaperColours colours = PaperColoursOf(SchemeOf(palette()));
  painter.fillRect(QRect(0, 0, width(), controls_->y()), colours.paper);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGuideGrid(painter, CharacterSquare(), model_.Player.Look().grid, QPen(colours.guide, 1),
                 QPen(colours.guide, 1));
  if (!model_.Strokes()) return;
  PaintStrokes(painter, model_.Player.Frame(), colours);
  PaintNumbers(painter, model_.Player.NumberedStrokes(), colours);
}

// The strokes to come in a light preview, those written in ink, and the one being written as far
// as the brush has gone along its median.
void StrokeOrderWindow::PaintStrokes(QPainter& painter, const StrokeOrderFrame& frame,
                                     const PaperColours& colours) const {
  const std::vector<Stroke>& strokes = model_.Strokes()->strokes;
  const bool radicalInRed = model_.Player.Look().radicalInRed;
  auto inkOf = [&](const Stroke& stroke) {
    return radicalInRed && stroke.inRadical ? colours.radical : colours.ink;
  };
  painter.save();
  painter.setTransform(CharacterTransform());
  painter.setPen(Qt::NoPen);
  for (size_t k = 0; k < strokes.size(); ++k) {
    const bool written = static_cast<int>(k) < frame.wholeStrokes;
    painter.fillPath(outlines_[k], written ? inkOf(strokes[k]) : colours.pending);
  }
  if (!frame.finished && frame.growingPart > 0) {
    const Stroke& growing = strokes[frame.wholeStrokes];
    painter.setClipPath(outlines_[frame.wholeStrokes]);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(inkOf(growing), kBrushWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(MedianPath(MedianUpTo(growing.median, frame.growingPart)));
  }
  painter.restore();
}

// The numbers of the first `count` strokes, blue with a rim of the paper's colour so that they
// read over the ink, each where PlaceNumbers puts it clear of the others. The rim is the number
// drawn in the paper's colour a pixel off to each side: glyphs come from the font cache, where stroking the number's outline
// would cost more than the whole character.
void StrokeOrderWindow::PaintNumbers(QPainter& painter, int count, const PaperColours& colours) {
  if (count == 0) return;
  painter.setFont(DesignFont(Scaled(kNumberPixels, scale_), true));
  const QFontMetricsF metrics(painter.font());
  const qreal side = CharacterSquare().width();
  if (numbersPlacedFor_ != side) {
    // The box of a digit as drawn, its rim included.
    const qreal unitsPerPixel = kStrokeGridSize / side;
    const NumberSize size{static_cast<float>((metrics.horizontalAdvance('0') + 2) * unitsPerPixel),
                          static_cast<float>((metrics.capHeight() + 2) * unitsPerPixel)};
    numberBoxes_ = PlaceNumbers(*model_.Strokes(), size, kNumberDistance);
    numbersPlacedFor_ = side;
  }
  const QTransform transform = CharacterTransform();
  for (int k = 0; k < count; ++k) {
    const StrokePoint centre = numberBoxes_[k].centre;
    const QPointF at = transform.map(QPointF(centre.x, centre.y));
    const QString number = QString::number(k + 1);
    const QPointF baseline(at.x() - metrics.horizontalAdvance(number) / 2,
                           at.y() + metrics.capHeight() / 2);
    painter.setPen(colours.paper);
    for (QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
      painter.drawText(baseline + offset, number);
    painter.setPen(colours.number);
    painter.drawText(baseline, number);
  }
}

void StrokeOrderWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int controlsHeight = controls_->sizeHint().height();
  controls_->setGeometry(0, height() - controlsHeight, width(), controlsHeight);
  message_->setGeometry(CharacterSquare().toRect().adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

void StrokeOrderWindow::mousePressEvent(QMouseEvent*) { emit replayRequested(); }

void StrokeOrderWindow::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int key = event->key();
  if (key == Qt::Key_Escape || (control && key == Qt::Key_W)) {
    close();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || (control && key == Qt::Key_B)) {
    emit replayRequested();
  } else if (control && key == Qt::Key_P) {
    emit practiceSheetRequested();
  } else if (const auto* move = std::find_if(std::begin(kPlayerKeys), std::end(kPlayerKeys),
                                             [&](const auto& entry) { return entry.first == key; });
             !control && move != std::end(kPlayerKeys)) {
    dispatch_([this, act = move->second] { act(model_.Player); });
  } else {
    QWidget::keyPressEvent(event);
  }
}
