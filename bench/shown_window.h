// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's window, shown offscreen on the data of the working directory and started once,
// for the benchmarks that paint it or drive it. Needs a QApplication.
#pragma once

#include "app/grid_widget.h"
#include "app/main_window.h"
#include "support/form_under_test.h"

struct ShownWindow {
  ShownWindow();

  FormUnderTest form;
  MainWindow window;
  GridWidget* grid = nullptr;
};

ShownWindow& Shown();
