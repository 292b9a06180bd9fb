// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrokeOrderControls: the learner's controls under the character in the stroke-order window.
// Buttons go to the start, a stroke back, play or pause, a stroke forward and to the end; a
// slider sets the speed; a box chooses the guide grid; two check boxes turn the stroke numbers
// and the radical in red on and off; a button asks for a practice sheet. They show the
// StrokePlayer and send what the user does to it through the window's dispatcher. The buttons
// and the slider take no keyboard focus: the window's keys do what they do.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/dispatcher.h"
#include "strokes/stroke_player.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

class StrokeOrderControls : public QWidget {
  Q_OBJECT

 public:
  StrokeOrderControls(StrokePlayer& player, Dispatcher dispatch, QWidget* parent);

  // Shows the player's state.
  void Sync();
  // The buttons' icons follow the window's zoom.
  void SetScale(double scale);

 signals:
  void practiceSheetRequested();

 private:
  QToolButton* AddButton(const char* name, const QString& text, const QString& keys,
                         const std::function<void(StrokePlayer&)>& action);
  QCheckBox* AddCheckBox(const char* name, const QString& text, const QString& description,
                         const std::function<void(StrokePlayer&, bool)>& set);

  StrokePlayer& player_;
  Dispatcher dispatch_;
  std::vector<QToolButton*> buttons_;
  QToolButton* playPause_ = nullptr;
  QLabel* speedCaption_ = nullptr;
  QSlider* speed_ = nullptr;
  QComboBox* grid_ = nullptr;
  QCheckBox* numbers_ = nullptr;
  QCheckBox* radical_ = nullptr;
  // What the controls show: whether the animation runs, and the look.
  std::optional<std::pair<bool, StrokeOrderLook>> shown_;
};
