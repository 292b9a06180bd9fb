// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting a practice sheet as its layout says, page by page, on a printer or into a PDF file.
// Characters are drawn from their stroke outlines: the model in ink, each figure of the sequence
// with its new stroke in red, the boxes to trace in light grey. A character without strokes is
// drawn with the window's font and has no sequence.
#pragma once

#include <QString>
#include <vector>

#include "sheets/sheet_character.h"
#include "sheets/sheet_layout.h"
#include "strokes/stroke_player.h"

class QPagedPaintDevice;

struct PracticeSheet {
  QString name;  // what the header calls it
  GuideGrid grid = GuideGrid::kMiZiGe;
  SheetOptions options;
  std::vector<SheetCharacter> characters;
};

// The sheet's pages as the layout puts them.
std::vector<SheetPage> PracticeSheetPages(const PracticeSheet& sheet);

// Paints every page on `device`, which must be set to A4 with no margins (a printer to its full
// page). False when the device cannot be painted on.
bool PaintPracticeSheet(QPagedPaintDevice& device, const PracticeSheet& sheet);

// Writes the sheet as a PDF file of A4 pages, whole or not at all. False when the file cannot
// be written.
bool WritePracticeSheetPdf(const QString& fileName, const PracticeSheet& sheet);
