// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stroke_order_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Icon side at scale 1; SetScale rounds the product, so at 1.25 it is 20 pixels.
constexpr int kIconPixels = 16;
// The combo box's items in order: the index from activated picks the grid here, so this array must
// match the addItems call.
constexpr GuideGrid kGridsInBox[] = {GuideGrid::kNone, GuideGrid::kTianZiGe, GuideGrid::kMiZiGe};

}  // namespace

StrokeOrderControls::StrokeOrderControls(StrokePlayer& player, Dispatcher dispatch, QWidget* parent)
    : QWidget(parent), player_(player), dispatch_(std::move(dispatch)) {
  auto* transport = new QHBoxLayout;
  transport->setSpacing(2);
  // Added in the order of SetScale's icon array: start, back, play, forward, end, so buttons_[k]
  // takes icons[k].
  transport->addWidget(AddButton("SpeedButton1", tr("开头"), tr("Home"), &StrokePlayer::ToStart));
  transport->addWidget(AddButton("SpeedButton2", tr("上一笔"), tr("←"), &StrokePlayer::StepBack));
  playPause_ = AddButton("SpeedButton3", tr("播放"), tr("空格"), &StrokePlayer::PlayPause);
  transport->addWidget(playPause_);
  transport->addWidget(
      AddButton("SpeedButton4", tr("下一笔"), tr("→"), &StrokePlayer::StepForward));
  transport->addWidget(AddButton("SpeedButton5", tr("结尾"), tr("End"), &StrokePlayer::ToEnd));
  transport->addSpacing(8);

  speedCaption_ = new QLabel(this);
  speedCaption_->setObjectName("StaticText1");
  transport->addWidget(speedCaption_);
  speed_ = new QSlider(Qt::Horizontal, this);
  speed_->setObjectName("TrackBar1");
  // Each step is an index into kStrokeSpeeds: with five speeds, the range is 0 to 4.
  speed_->setRange(0, static_cast<int>(kStrokeSpeeds.size()) - 1);
  // A click on the groove moves one speed at a time.
  speed_->setPageStep(1);
  speed_->setTickPosition(QSlider::TicksBelow);
  speed_->setFocusPolicy(Qt::NoFocus);
  speed_->setAccessibleName(tr("速度"));
  speed_->setAccessibleDescription(tr("四分之一到四倍的速度；键盘上用↑和↓"));
  connect(speed_, &QSlider::valueChanged, this, [this](int step) {
    // Sync's setValue emits valueChanged too; when the step already matches the player, nothing is
    // dispatched, so showing a state never feeds back into the player.
    if (step != player_.SpeedStep()) dispatch_([this, step] { player_.SetSpeedStep(step); });
  });
  transport->addWidget(speed_, 1);

  auto* look = new QHBoxLayout;
  look->setSpacing(6);
  auto* gridCaption = new QLabel(tr("格子"), this);
  gridCaption->setObjectName("StaticText2");
  look->addWidget(gridCaption);
  grid_ = new QComboBox(this);
  grid_->setObjectName("ComboBox1");
  grid_->addItems({tr("无"), tr("田字格"), tr("米字格")});
  grid_->setAccessibleName(tr("格子"));
  grid_->setAccessibleDescription(tr("字下的格子：无、田字格或米字格"));
  gridCaption->setBuddy(grid_);
  // activated comes only from the user's choice and not from Sync's setCurrentIndex, so syncing
  // does not dispatch.
  connect(grid_, &QComboBox::activated, this,
          [this](int index) { dispatch_([this, index] { player_.SetGrid(kGridsInBox[index]); }); });
  look->addWidget(grid_);
  numbers_ = AddCheckBox("CheckBox1", tr("笔顺号"), tr("停下或写完时在每笔起点标出笔顺号"),
                         &StrokePlayer::SetNumbers);
  look->addWidget(numbers_);
  radical_ = AddCheckBox("CheckBox2", tr("部首红色"), tr("部首的笔画用红色写"),
                         &StrokePlayer::SetRadicalInRed);
  look->addWidget(radical_);
  look->addStretch(1);
  auto* sheet = new QToolButton(this);
  sheet->setObjectName("Button1");
  sheet->setText(tr("练习纸…"));
  sheet->setToolTip(tr("打印或存为 PDF 这个字的练习纸（Ctrl+P）"));
  sheet->setAccessibleName(tr("练习纸"));
  sheet->setAccessibleDescription(tr("打印或存为 PDF 这个字的练习纸；快捷键 Ctrl+P"));
  sheet->setFocusPolicy(Qt::StrongFocus);
  connect(sheet, &QToolButton::clicked, this, &StrokeOrderControls::practiceSheetRequested);
  look->addWidget(sheet);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(6, 4, 6, 6);
  rows->setSpacing(4);
  rows->addLayout(transport);
  rows->addLayout(look);
  // SetScale already calls Sync; the second Sync finds shown_ equal and returns at once.
  SetScale(1);
  Sync();
}

QToolButton* StrokeOrderControls::AddButton(const char* name, const QString& text,
                                            const QString& keys,
                                            const std::function<void(StrokePlayer&)>& action) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(text);
  button->setAccessibleDescription(tr("快捷键：%1").arg(keys));
  button->setToolTip(tr("%1（%2）").arg(text, keys));
  connect(button, &QToolButton::clicked, this,
          [this, action] { dispatch_([this, action] { action(player_); }); });
  buttons_.push_back(button);
  return button;
}

QCheckBox* StrokeOrderControls::AddCheckBox(const char* name, const QString& text,
                                            const QString& description,
                                            const std::function<void(StrokePlayer&, bool)>& set) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(name);
  box->setAccessibleDescription(description);
  // clicked, unlike toggled, is not emitted by Sync's setChecked, so showing the look does not
  // send it back to the player.
  connect(box, &QCheckBox::clicked, this,
          [this, set](bool on) { dispatch_([this, set, on] { set(player_, on); }); });
  return box;
}

void StrokeOrderControls::SetScale(double scale) {
  const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward,
                                          QStyle::SP_MediaSeekBackward, QStyle::SP_MediaPlay,
                                          QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
  // Rounded to the nearest pixel: at scale 1.5 the side is 24.
  const int pixels = static_cast<int>(std::lround(kIconPixels * scale));
  for (size_t k = 0; k < buttons_.size(); ++k) {
    buttons_[k]->setIconSize({pixels, pixels});
    // The play/pause icon is left to Sync, which chooses it from whether the player runs.
    if (buttons_[k] != playPause_) buttons_[k]->setIcon(style()->standardIcon(icons[k]));
  }
  Sync();
}

// The clock moves the player sixty times a second; the controls change only with its state.
void StrokeOrderControls::Sync() {
  const bool running = player_.Running();
  const StrokeOrderLook& look = player_.Look();
  // shown_ starts empty, so the first call always fills the controls; the playback position is not
  // compared, so frames that only move the animation return here.
  if (shown_ == std::pair(running, look)) return;
  shown_ = std::pair(running, look);
  playPause_->setIcon(
      style()->standardIcon(running ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  const QString playText = running ? tr("暂停") : tr("播放");
  playPause_->setAccessibleName(playText);
  playPause_->setToolTip(tr("%1（%2）").arg(playText, tr("空格")));
  // QString::arg prints the speed in its shortest form: 0.25 as "0.25", 2 as "2".
  speedCaption_->setText(tr("速度 %1×").arg(look.speed));
  speed_->setValue(player_.SpeedStep());
  // Finds the look's grid in kGridsInBox; a grid missing from the array leaves the box's index as
  // it was.
  for (int index = 0; index < grid_->count(); ++index) {
    if (kGridsInBox[index] == look.grid) grid_->setCurrentIndex(index);
  }
  numbers_->setChecked(look.numbers);
  radical_->setChecked(look.radicalInRed);
}
