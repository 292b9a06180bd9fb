// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform's error messages told apart by kind, so that a fuzz target can check that an
// action failed only in the ways that action may fail.
#pragma once

#include "platform/text.h"

// Each kind is one bit; what an action may raise is a mask of them.
namespace PlatformMessage {
constexpr unsigned kFileNotFound = 1u << 0;
constexpr unsigned kFileAccessDenied = 1u << 1;
constexpr unsigned kReadBeyondEndOfFile = 1u << 2;
constexpr unsigned kInputOutput = 1u << 3;
constexpr unsigned kDivisionByZero = 1u << 4;
constexpr unsigned kListIndexOutOfBounds = 1u << 5;
constexpr unsigned kGridIndexOutOfRange = 1u << 6;
constexpr unsigned kFixedRowCountTooLarge = 1u << 7;
constexpr unsigned kFixedColCountTooLarge = 1u << 8;
constexpr unsigned kInvalidInteger = 1u << 9;
constexpr unsigned kInvalidFloat = 1u << 10;
constexpr unsigned kCannotOpenFile = 1u << 11;
constexpr unsigned kInvalidStrokeFile = 1u << 12;

// What opening and reading a file may raise.
constexpr unsigned kFileErrors =
    kFileNotFound | kFileAccessDenied | kReadBeyondEndOfFile | kInputOutput;
}  // namespace PlatformMessage

// The kind of a message, or 0 when the platform has no such message.
unsigned KindOfPlatformMessage(const Text& message);
