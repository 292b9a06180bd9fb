// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/stroke_order.h"

#include <QApplication>
#include <QImage>
#include <string>

#include "app/stroke_order_window.h"
#include "bench/dictionary_facts.h"
#include "bench/shown_window.h"
#include "platform/gbk.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"

namespace {

constexpr double kStrokeOrderGoal = 2;

// The character of the largest record, with its stroke count, for the rows' names.
struct LargestCharacter {
  LargestCharacter() : character(LargestStrokeRecord(Text(kStrokeFileName))) {
    strokes = static_cast<int>(
        ReadCharacterStrokes(Text(kStrokeFileName), character)->strokes.size());
  }
  std::string Name() const {
    return GbkToUtf8(character) + " (" + std::to_string(strokes) + " strokes, the largest record)";
  }

  Text character;
  int strokes = 0;
};

}  // namespace

void RegisterStrokeOrder(Registry& registry) {
  const LargestCharacter largest;
  registry.Add(TableRow::Action("ReadCharacterStrokes: " + largest.Name(), kStrokeOrderGoal),
               [character = largest.character](benchmark::State& state) {
                 std::optional<CharacterStrokes> strokes;
                 TimeEach(state, [] {}, [&] {
                   strokes = ReadCharacterStrokes(Text(kStrokeFileName), character);
                 });
                 if (!strokes) state.SkipWithError("the character has no strokes");
               });
  registry.Add(
      TableRow::Action("StrokeOrderWindow paint: the whole character, " + largest.Name(),
                       kStrokeOrderGoal),
      [character = largest.character](benchmark::State& state) {
        ShownWindow& shown = Shown();
        shown.form.Label2.SetCaption(character);
        shown.form.Label2DblClick();
        QApplication::processEvents();
        auto* view = shown.window.findChild<StrokeOrderWindow*>("StrokeOrder1");
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        TimeEach(state, [&] { view->ShowAt(shown.form.StrokeOrder1.Duration()); },
                 [&] { view->render(&image); });
      });
}
