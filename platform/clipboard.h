// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system clipboard, as far as the dictionary uses it: it receives plain text.
#pragma once

#include "platform/text.h"

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with the text (GBK; the clipboard itself holds UTF-8).
  virtual void SetText(const Text& text) = 0;
};
