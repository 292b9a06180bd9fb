// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handwriting recognizer's costs: a recognition of a whole character and one after each
// stroke, side by side with zinnia on the same drawings, and the pad's first opening with its
// file read and its recognizer made; and the table of how often each finds the right character.
// Needs a QApplication.
#pragma once

#include <ostream>

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterHandwriting(Registry& registry, const char* zinniaModel);

// Recognizes a drawing of every character of the median file by each hand (hand_drawings.h),
// with the dictionary's recognizer and with zinnia, and prints the table of top-1 and top-10
// accuracy and the mean time a drawing. Takes a few minutes.
void PrintHandwritingAccuracy(std::ostream& out, const char* zinniaModel);
