// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Models of the window's simple controls. Each tells one listener (the window that shows it, or
// a test) when it changes; the logic reads and writes the models and never sees a widget.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"

class Control {
 public:
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 protected:
  void NotifyChanged() {
    if (listener_) listener_();
  }

 private:
  std::function<void()> listener_;
};

class Label : public Control {
 public:
  explicit Label(Text caption = {}) : caption_(std::move(caption)) {}
  const Text& Caption() const { return caption_; }
  void SetCaption(const Text& caption);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

 private:
  Text caption_;
  bool visible_ = true;
};

class Panel : public Control {
 public:
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

 private:
  bool visible_ = true;
};

// A one-line edit box. Every change of its text, set by the logic or typed by the user, runs
// OnChange after the listener has been told.
class Edit : public Control {
 public:
  const Text& GetText() const { return text_; }
  void SetText(const Text& text);
  std::function<void()> OnChange;

 private:
  Text text_;
};

// A multi-line text pane.
class Memo : public Control {
 public:
  const std::vector<Text>& Lines() const { return lines_; }
  void Clear();
  void Append(std::string_view line);
  // Replaces the content with the lines of a file (CR LF, CR or LF end a line; NUL ends the
  // text). A file that cannot be opened leaves the content as it was.
  void LoadFromFile(const Text& name);

 private:
  std::vector<Text> lines_;
};
