// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/input_to_paint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>
#include <string>

#include "bench/dictionary_facts.h"
#include "bench/shown_window.h"
#include "platform/gbk.h"

namespace {

// One frame at 120 Hz.
constexpr double kFrameGoal = 8;

// The file LastExplainedCharacter reads at registration, named relative to the working directory,
// which must be the data folder.
const Text kExplanationFile = "veskzd.txt";
// The column SetCol makes current before the timed double-click, so the click falls in the column
// the row's name calls 拼音.
constexpr int kPinyinColumn = 2;

// Counts the events the application delivers, and whether a paint was among them.
class EventWatcher : public QObject {
 public:
  // The filter is installed on the application object, so every event delivered to any object,
  // sent or posted, passes eventFilter. The destructor removes it, so a watcher counts only while
  // the TimeInput call that made it runs.
  EventWatcher() { qApp->installEventFilter(this); }
  ~EventWatcher() override { qApp->removeEventFilter(this); }

  // Delivers what an input set off (model changes drawn after the handler, the paint of every
  // widget it changed) until nothing is left to do; returns whether anything was painted.
  bool RunUntilIdle() {
    // Reset here so the result covers this call alone, not paints seen while an earlier input was
    // delivered.
    painted_ = false;
    // Delivering events can post new ones: a key press changes the model, which asks for an
    // update, which becomes a paint. So passes repeat until one delivers nothing. For example,
    // events_ goes 0 to 2 (key press, update request), then 2 to 3 (the paint), then stays at 3,
    // and the loop stops. Starting `before` at -1 forces at least one pass.
    for (long before = -1; before != events_;) {
      before = events_;
      QApplication::processEvents();
    }
    return painted_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    ++events_;
    // Once a paint is seen, the flag stays set until the next RunUntilIdle clears it.
    painted_ |= event->type() == QEvent::Paint;
    // The base filter returns false, so the event still reaches its target; the watcher only
    // counts.
    return QObject::eventFilter(watched, event);
  }

 private:
  // A running total that is never reset; only its change between two passes matters.
  long events_ = 0;
  bool painted_ = false;
};

// Makes the first record cell holding `text` current, as a click does.
void Select(Grid& grid, const Text& text) {
  // Fixed rows and columns are skipped, so headings never match. The scan goes row by row, so the
  // first match in reading order wins.
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
    for (int col = grid.FixedCols(); col < grid.ColCount(); ++col) {
      if (grid.Cell(col, row) != text) continue;
      grid.SetCol(col);
      grid.SetRow(row);
      return;
    }
  }
  // Thrown inside a run, this reaches the handler Registry::Add wraps around each benchmark, which
  // reports it as the benchmark's error.
  throw std::runtime_error("no cell holds " + GbkToUtf8(text));
}

void PressEnter(QWidget* widget) {
  // sendEvent delivers synchronously, so the key handler has run when this returns. What it posts
  // is left for RunUntilIdle to deliver within the timed part.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
}


void RegisterEnterOnPinyin(Registry& registry) {
  ShownWindow& shown = Shown();
  // The first of the largest listings in the pinyin index, so that Enter lays out the most rows
  // the index offers. Its value is copied into the lambda because `pinyin` is local to
  // registration.
  const Listing pinyin = LargestListings(shown.form.ListBox0, IndexField::kPinyin, 1).at(0);
  registry.Add(TableRow::Action("Enter on " + GbkToUtf8(pinyin.value) +
                                    " in the pinyin index: a listing of " +
                                    std::to_string(pinyin.records) + " rows",
                                kFrameGoal),
               [&shown, value = pinyin.value](benchmark::State& state) {
                 TimeInput(state,
                           [&] {
                             // These clicks and the selection are the untimed state the user is in
                             // before pressing Enter. They run again before every timed Enter.
                             shown.form.BitBtn1Click();
                             Select(shown.form.StringGrid1, value);
                           },
                           [&] { PressEnter(shown.grid); });
               });
}

void RegisterEnterOnCharacter(Registry& registry) {
  ShownWindow& shown = Shown();
  // Read once, at registration, so each run selects the same character.
  const Text character = LastExplainedCharacter(kExplanationFile);
  registry.Add(TableRow::Action("Enter on " + GbkToUtf8(character) +
                                    " in the internal-code table: details and the last explanation",
                                kFrameGoal),
               [&shown, character](benchmark::State& state) {
                 TimeInput(state,
                           [&] {
                             // The two clicks come before Select, so the cell is looked for in the
                             // grid they leave.
                             shown.form.BitBtn9Click();
                             shown.form.BitBtn6Click();
                             Select(shown.form.StringGrid1, character);
                           },
                           [&] { PressEnter(shown.grid); });
               });
}

void RegisterSortingDoubleClick(Registry& registry) {
  ShownWindow& shown = Shown();
  const Listing strokes = LargestListings(shown.form.ListBox0, IndexField::kStrokes, 1).at(0);
  registry.Add(TableRow::Action("Double-click on 拼音 sorting the " +
                                    std::to_string(strokes.records) + " rows of " +
                                    GbkToUtf8(strokes.value),
                                kFrameGoal),
               [&shown, value = strokes.value](benchmark::State& state) {
                 Grid& grid = shown.form.StringGrid1;
                 TimeInput(state,
                           [&] {
                             // The listing is rebuilt before every double-click, so each timed
                             // sort starts from the unsorted order instead of the order the
                             // previous click left.
                             shown.form.BitBtn2Click();
                             shown.form.ListCharsByValue(value);
                             grid.SetCol(kPinyinColumn);
                           },
                           [&] {
                             // The click goes to the viewport, at the centre of the current cell's
                             // rectangle (the row ListCharsByValue left current, the column just
                             // set). Its global position is mapped from the viewport.
                             const QPointF at = shown.grid->CellRect(grid.Col(), grid.Row()).center();
                             QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at,
                                                     shown.grid->viewport()->mapToGlobal(at),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                             QApplication::sendEvent(shown.grid->viewport(), &doubleClick);
                           });
               });
}

void RegisterZoomStep(Registry& registry) {
  ShownWindow& shown = Shown();
  registry.Add(TableRow::Action("Ctrl+= one zoom step on the internal-code table", kFrameGoal),
               [&shown](benchmark::State& state) {
                 // The window is made active once, before the loop, so the key clicks that follow
                 // go to an active window.
                 shown.window.activateWindow();
                 TimeInput(state,
                           [&] {
                             // The zoom is reset before each step, so every timed Ctrl+= starts
                             // from the design zoom instead of zooming further each time.
                             shown.window.SetZoom(kDesignZoom);
                             shown.form.BitBtn6Click();
                           },
                           [&] {
                             QTest::keyClick(&shown.window, Qt::Key_Equal, Qt::ControlModifier);
                           });
                 // Because prepare resets the zoom, the zoom here is what the last Ctrl+= left. If
                 // it is still the design zoom, the key did nothing.
                 if (shown.window.Zoom() == kDesignZoom) state.SkipWithError("no zoom step");
                 // Restored so that later benchmarks, which share the one window, paint at the
                 // design zoom.
                 shown.window.SetZoom(kDesignZoom);
               });
}

}  // namespace

void TimeInput(benchmark::State& state, const std::function<void()>& prepare,
               const std::function<void()>& input) {
  EventWatcher watcher;
  // Starts true and is and-ed with every iteration's result, so a single input that paints nothing
  // marks the whole benchmark.
  bool painted = true;
  TimeEach(state,
           [&] {
             prepare();
             // Draining prepare's events here keeps its paints and model updates out of the timed
             // part that follows.
             watcher.RunUntilIdle();
           },
           [&] {
             input();
             // Delivery and painting happen inside the timed part, so the time runs from the input
             // to the end of its last paint.
             painted &= watcher.RunUntilIdle();
           });
  if (!painted) state.SkipWithError("the input caused no paint");
}

void RegisterInputToPaint(Registry& registry) {
  // Rows are kept in registration order, which is the order TableReporter prints them in.
  RegisterEnterOnPinyin(registry);
  RegisterEnterOnCharacter(registry);
  RegisterSortingDoubleClick(registry);
  RegisterZoomStep(registry);
}
