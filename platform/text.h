// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text: the byte string every part of the dictionary works in. It holds GBK: ASCII as one
// byte, a Chinese character or full-width symbol as two bytes, lead byte first.
#pragma once

#include <string>

using Text = std::string;
