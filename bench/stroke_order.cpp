// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/stroke_order.h"

#include <QApplication>
#include <QImage>
#include <QtTest>
#include <string>

#include "app/stroke_order_window.h"
#include "bench/dictionary_facts.h"
#include "bench/input_to_paint.h"
#include "bench/shown_window.h"
#include "platform/gbk.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"

namespace {

// Goal in milliseconds for reading the largest record and for painting the whole character.
constexpr double kStrokeOrderGoal = 2;
// One frame at 60 Hz, the rate the animation is drawn at.
constexpr double kStrokeFrameGoal = 16;

// The character of the largest record, with its stroke count, for the rows' names.
struct LargestCharacter {
  // Reads the stroke file twice at registration: once for the character with the largest record,
  // and once for that record's strokes, whose count only names the rows.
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

// The stroke-order window of the character, opened as Ctrl+B opens it.
StrokeOrderWindow* Opened(ShownWindow& shown, const Text& character) {
  shown.form.Label2.SetCaption(character);
  shown.form.Label2DblClick();
  // Delivers what the double-click posted, so the stroke-order window exists before it is looked
  // up. The result is null if no child is named StrokeOrder1.
  QApplication::processEvents();
  return shown.window.findChild<StrokeOrderWindow*>("StrokeOrder1");
}

}  // namespace

void RegisterStrokeOrder(Registry& registry) {
  const LargestCharacter largest;
  registry.Add(TableRow::Action("ReadCharacterStrokes: " + largest.Name(), kStrokeOrderGoal),
               [character = largest.character](benchmark::State& state) {
                 // Kept outside the timing so the last read's result can be checked once the loop
                 // ends.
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
        StrokeOrderWindow* view = Opened(shown, character);
        // The image is made once at the view's size. render paints into it directly, without going
        // through the event loop.
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        // Each iteration first moves the view to the end of the animation, so every render paints
        // the whole character.
        TimeEach(state, [&] { view->ShowAt(shown.form.StrokeOrder1.Duration()); },
                 [&] { view->render(&image); });
      });
  registry.Add(TableRow::Action("Right in the stroke-order window: one stroke forward, half way "
                                "through " + largest.Name(),
                                kStrokeFrameGoal),
               [largest](benchmark::State& state) {
                 ShownWindow& shown = Shown();
                 StrokeOrderWindow* view = Opened(shown, largest.character);
                 StrokePlayer& player = shown.form.StrokeOrder1.Player;
                 TimeInput(state,
                           [&] {
                             player.ToStart();
                             // Integer division: with 25 strokes the view stops after 12 strokes'
                             // time, so Right steps from the middle of the character.
                             view->ShowAt(largest.strokes / 2 * kMillisecondsPerStroke);
                           },
                           [&] { QTest::keyClick(view, Qt::Key_Right); });
               });
  registry.Add(TableRow::Action("Enter in the stroke-order window: " + largest.Name() +
                                    " again from its first stroke",
                                kStrokeFrameGoal),
               [largest](benchmark::State& state) {
                 ShownWindow& shown = Shown();
                 StrokeOrderWindow* view = Opened(shown, largest.character);
                 // The player is sent to its end before every Enter, so each timed Enter restarts
                 // the whole animation from the first stroke.
                 TimeInput(state, [&] { shown.form.StrokeOrder1.Player.ToEnd(); },
                           [&] { QTest::keyClick(view, Qt::Key_Return); });
               });
}
