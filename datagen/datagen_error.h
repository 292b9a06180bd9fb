// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DatagenError: why datagen gave up, in words a person can act on: a source file that is missing
// or damaged, or a rule that the generated data would break.
#pragma once

#include <stdexcept>
#include <string>

class DatagenError : public std::runtime_error {
 public:
  explicit DatagenError(const std::string& message) : std::runtime_error(message) {}
};
