// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include "platform/files.h"
#include "platform/string_list.h"

// An unchanged caption returns early, so the listener hears only of real changes.
void Label::SetCaption(const Text& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  NotifyChanged();
}

void Label::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  NotifyChanged();
}

void Panel::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  NotifyChanged();
}

// An unchanged text runs neither the listener nor OnChange.
void Edit::SetText(const Text& text) {
  if (text == text_) return;
  text_ = text;
  NotifyChanged();
  if (OnChange) OnChange();
}

void Memo::Clear() {
  // Clearing an already empty memo tells the listener nothing.
  if (lines_.empty()) return;
  lines_.clear();
  NotifyChanged();
}

void Memo::Append(std::string_view line) {
  lines_.emplace_back(line);
  NotifyChanged();
}

void Memo::LoadFromFile(const Text& name) {
  StringList lines;
  // ReadWholeFile throws before lines_ is assigned when the file cannot be opened, which keeps the
  // old lines.
  lines.SetText(ReadWholeFile(name));
  lines_ = lines.Items();
  NotifyChanged();
}
