// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A TForm1 whose clipboard and message boxes are recorders, for tests of the logic.
#pragma once

#include <functional>
#include <vector>

#include "form/form1.h"

class RecordingClipboard : public Clipboard {
 public:
  void SetText(const Text& text) override { texts.push_back(text); }
  std::vector<Text> texts;
};

class RecordingDialogs : public Dialogs {
 public:
  void ShowMessage(const Text& message) override {
    messages.push_back(message);
    if (onShow) onShow();
  }
  std::vector<Text> messages;
  // Runs while the box would be on screen.
  std::function<void()> onShow;
};

// The recorders are bases so that they exist before the form that refers to them.
class FormUnderTest : private RecordingClipboard, private RecordingDialogs, public TForm1 {
 public:
  FormUnderTest()
      : TForm1(static_cast<RecordingClipboard&>(*this), static_cast<RecordingDialogs&>(*this)) {}

  RecordingClipboard& clipboard() { return *this; }
  RecordingDialogs& dialogs() { return *this; }
};
