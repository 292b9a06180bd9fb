// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of the application's error box for an error that ended an event.
#pragma once

#include "platform/text.h"

// The message with a full stop appended when its last byte sorts after ".".
Text ErrorBoxMessage(const Text& message);
