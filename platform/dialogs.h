// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's modal message box with an OK button.
#pragma once

#include "platform/text.h"

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows the message and returns when the user has closed the box.
  virtual void ShowMessage(const Text& message) = 0;
};
