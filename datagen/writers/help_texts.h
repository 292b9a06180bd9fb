// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts, kept in the source as readable UTF-8 and written as GBK with CR LF line ends.
#pragma once

#include <filesystem>

#include "platform/text.h"

// Fails naming the file when it is missing or holds a character GBK cannot write.
Text HelpText(const std::filesystem::path& utf8File);
