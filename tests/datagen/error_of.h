// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ErrorOf: what a datagen step says when it gives up, or "passes" when it does not.
#pragma once

#include <functional>
#include <string>

#include "datagen/datagen_error.h"

inline std::string ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const DatagenError& error) {
    return error.what();
  }
  return "passes";
}
