// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke order of the character in the details panel, read from the stroke file only when the
// user asks for it.
#include "form/form1.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"

void TForm1::Label2DblClick() {
  const Text character = Label2.Caption();
  if (character.empty()) {
    StrokeOrder1.Show({}, std::nullopt);
    return;
  }
  StrokeOrder1.Show(character, ReadCharacterStrokes(Text(kStrokeFileName), character));
}

void TForm1::StrokeOrder1Click() { StrokeOrder1.Replay(); }
