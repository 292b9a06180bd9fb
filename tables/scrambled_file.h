// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scrambled data files: every byte is stored shifted by its position in the file modulo a small
// modulus, and read back into plain text.
#pragma once

#include "platform/memory_stream.h"
#include "platform/text.h"

// The modulus both of the dictionary's scrambled files are written with.
inline constexpr int kScrambleModulus = 13;

// Reads the whole file and undoes the scramble into `text`. The file is opened read-only.
void ReadScrambledFile(const Text& fileName, int modulus, Text& text);

// The stored form of a text, which ReadScrambledFile turns back into the text.
Text ScrambleText(const Text& plain, int modulus);

// Writes the text's length (4 bytes, little-endian) and bytes into the stream, then moves the
// stream's position to 4, so that a list loading from it receives exactly the text.
void StringToStream(const Text& text, MemoryStream& stream);
