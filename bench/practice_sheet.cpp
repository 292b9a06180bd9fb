// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/practice_sheet.h"

#include <QTemporaryDir>

#include "app/practice_sheet_painter.h"
#include "bench/dictionary_facts.h"
#include "bench/shown_window.h"
#include "strokes/stroke_file_format.h"

namespace {

// Goal in milliseconds for one whole sheet, from the text to the written PDF.
constexpr double kSheetGoal = 1000;
constexpr int kSheetCharacters = 100;

}  // namespace

void RegisterPracticeSheet(Registry& registry) {
  // The characters of the largest stroke records: the most outlines to draw, the longest
  // sequences.
  Text text;
  // Read once at registration; the hundred characters are joined into the one text the sheet is
  // made from.
  for (const Text& character : LargestStrokeRecords(Text(kStrokeFileName), kSheetCharacters))
    text += character;
  registry.Add(
      TableRow::Action("Practice sheet of the 100 characters with the largest stroke records, "
                       "read and written as PDF",
                       kSheetGoal),
      [text](benchmark::State& state) {
        ShownWindow& shown = Shown();
        // The directory and the file in it are removed when `dir` goes out of scope at the end of
        // the run. Every iteration overwrites the same file.
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        bool written = true;
        // The prepare step is empty, so each iteration times everything from turning the text into
        // sheet characters to writing the PDF.
        TimeEach(
            state, [] {},
            [&] {
              PracticeSheet sheet{
                  "bench", GuideGrid::kMiZiGe, {}, shown.form.PracticeSheetCharacters(text)};
              // Stays true only if every iteration got all 100 characters and the PDF was written.
              written &=
                  sheet.characters.size() == kSheetCharacters && WritePracticeSheetPdf(file, sheet);
            });
        if (!written) state.SkipWithError("the sheet was not written whole");
      });
}
