// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a practice sheet prints of one character: the character, its readings and a short
// meaning in small print, and its strokes, when the stroke file has them, for the model, the
// stroke sequence and the boxes to trace.
#pragma once

#include <optional>

#include "platform/text.h"
#include "strokes/character_strokes.h"

struct SheetCharacter {
  Text character;
  Text reading;  // every reading, "hǎo hào"
  Text meaning;
  std::optional<CharacterStrokes> strokes;
};
