// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of a window's controls besides their captions. Each window keeps one
// table of them, a row per control found by its object name, so that a new control gets its
// words where all the others have theirs.
#pragma once

#include <QWidget>
#include <span>

struct AccessibleTexts {
  const char* objectName;
  // Source texts marked with QT_TRANSLATE_NOOP in the window's context. No name where the
  // control's caption or text is its name; no description where the name says enough.
  const char* name;
  const char* description;
};

// Gives `window` and its controls their texts, translated in `context`. An editable combo box's
// line edit gets the box's texts too, as a screen reader meets it first.
void SetAccessibleTexts(QWidget& window, const char* context,
                        std::span<const AccessibleTexts> texts);
