// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PlatformError: the error the desktop platform raises, carrying exactly the platform's message.
// The logic throws it where an operation fails; only the application's event entry catches it.
#pragma once

#include <exception>
#include <string>

#include "platform/text.h"

class PlatformError : public std::exception {
 public:
  explicit PlatformError(Text message) : message_(std::move(message)) {}

  const Text& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  static PlatformError FileNotFound() { return PlatformError("File not found"); }
  static PlatformError FileAccessDenied() { return PlatformError("File access denied"); }
  static PlatformError ReadBeyondEndOfFile() { return PlatformError("Read beyond end of file"); }
  static PlatformError InputOutput(int code) {
    return PlatformError("I/O error " + std::to_string(code));
  }
  static PlatformError DivisionByZero() { return PlatformError("Division by zero"); }
  static PlatformError ListIndexOutOfBounds(long long index) {
    return PlatformError("List index out of bounds (" + std::to_string(index) + ")");
  }
  static PlatformError GridIndexOutOfRange() { return PlatformError("Grid index out of range"); }
  static PlatformError FixedRowCountTooLarge() {
    return PlatformError("Fixed row count must be less than row count");
  }
  static PlatformError FixedColCountTooLarge() {
    return PlatformError("Fixed column count must be less than column count");
  }
  static PlatformError InvalidInteger(const Text& text) {
    return PlatformError("'" + text + "' is not a valid integer value");
  }
  static PlatformError InvalidFloat(const Text& text) {
    return PlatformError("'" + text + "' is not a valid floating point value");
  }
  // A file that a text pane could not open: its full path and the system's reason.
  static PlatformError CannotOpenFile(const Text& fullPath, const Text& reason) {
    return PlatformError("Cannot open file \"" + fullPath + "\". " + reason);
  }

 private:
  Text message_;
};
