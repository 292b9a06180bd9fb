// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_messages.h"

#include <algorithm>
#include <string_view>

namespace {

// An optional leading minus, then at least one ASCII digit: "-5" and "103" pass, while "", "-" and
// "5a" do not.
bool IsDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The text between `prefix` and `suffix` when the message is made of the three.
bool Between(std::string_view message, std::string_view prefix, std::string_view suffix,
             std::string_view& inner) {
  // The size test keeps prefix and suffix from sharing bytes: the message "'" with prefix "'" and
  // suffix "'" starts and ends right but is rejected, being shorter than 2.
  if (message.size() < prefix.size() + suffix.size() || !message.starts_with(prefix) ||
      !message.ends_with(suffix)) {
    return false;
  }
  // The inner text may be empty: "List index out of bounds ()" yields "", which IsDecimal then
  // rejects.
  inner = message.substr(prefix.size(), message.size() - prefix.size() - suffix.size());
  return true;
}

}  // namespace

unsigned KindOfPlatformMessage(const Text& message) {
  using namespace PlatformMessage;
  struct Fixed {
    std::string_view text;
    unsigned kind;
  };
  // These messages must match whole, byte for byte, and are tried before the patterned ones below.
  static constexpr Fixed kFixed[] = {
      {"File not found", kFileNotFound},
      {"File access denied", kFileAccessDenied},
      {"Read beyond end of file", kReadBeyondEndOfFile},
      {"Division by zero", kDivisionByZero},
      {"Grid index out of range", kGridIndexOutOfRange},
      {"Fixed row count must be less than row count", kFixedRowCountTooLarge},
      {"Fixed column count must be less than column count", kFixedColCountTooLarge},
  };
  for (const Fixed& fixed : kFixed) {
    if (message == fixed.text) return fixed.kind;
  }
  std::string_view inner;
  // An empty suffix makes Between a prefix test: "I/O error 103" gives the inner text "103".
  if (Between(message, "I/O error ", "", inner) && IsDecimal(inner)) return kInputOutput;
  if (Between(message, "List index out of bounds (", ")", inner) && IsDecimal(inner)) {
    return kListIndexOutOfBounds;
  }
  // The quoted value is not checked, so any text between the quotes, even none, matches.
  if (Between(message, "'", "' is not a valid integer value", inner)) return kInvalidInteger;
  if (Between(message, "'", "' is not a valid floating point value", inner)) return kInvalidFloat;
  // For "Cannot open file \"a.txt\". Denied" the inner text is `a.txt". Denied`; it must hold a
  // closing quote followed by a full stop and a space.
  if (Between(message, "Cannot open file \"", "", inner) && inner.find("\". ") != inner.npos) {
    return kCannotOpenFile;
  }
  if (Between(message, "Not a valid stroke file: ", "", inner) && !inner.empty()) {
    return kInvalidStrokeFile;
  }
  // 0 shares no bit with any mask, so a caller can tell an unknown message from every kind.
  return 0;
}
