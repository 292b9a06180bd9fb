// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number conversions with the platform's rules and messages.
#pragma once

#include <cstdint>

#include "platform/text.h"

// Leading blanks, an optional sign and decimal digits; anything else, or a value outside 32 bits,
// fails with "'<text>' is not a valid integer value".
int32_t StrToInt(const Text& text);

// Blanks around an optional sign, digits, an optional "." with digits and an optional exponent;
// anything else fails with "'<text>' is not a valid floating point value". A number too large for
// a double is an infinity of its sign.
double StrToFloat(const Text& text);

// Decimal, zero-padded to at least `digits` digits after any sign (as "%.<digits>d").
Text IntToStr(long long value, int digits = 1);

// Upper-case hexadecimal, zero-padded to at least `digits` digits.
Text IntToHex(unsigned long long value, int digits);
