// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// HistoryWindow: the characters looked up, in this run and before, newest first, each with the
// day it was last looked up. A double-click or Enter looks one up again; the list can be cleared.
#pragma once

#include "app/list_window.h"

class HistoryWindow : public ListWindow {
  Q_OBJECT

 public:
  HistoryWindow(TForm1& form, Dispatcher dispatch, QWidget* parent);

  // Shows the list as the form's History1 holds it.
  void Refresh() override;
  // Asks whether to clear the list, and clears it if the user says so.
  void AskToClear();
};
