// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/grid_paint.h"

#include <QApplication>
#include <QImage>

#include "bench/shown_window.h"
#include "platform/gbk.h"

namespace {

// The goal shown in this file's table rows, in the same units as the other rows' goals.
constexpr double kPaintGoal = 5;

// A row's label and the form handler call that fills the main grid with that view.
struct PaintedView {
  const char* action;
  void (*show)(TForm1& form);
};

// The widest views on screen: every visible cell holds a character.
const PaintedView kPaintedViews[] = {
    {"GridWidget paint: qu-wei code table", [](TForm1& form) { form.BitBtn5Click(); }},
    {"GridWidget paint: internal-code table", [](TForm1& form) { form.BitBtn6Click(); }},
    {"GridWidget paint: listing of a component search",
     [](TForm1& form) {
       // The search is given the edit's text as the field returns it, the same way a typed search
       // reaches it.
       form.Edit1.SetText(Gbk("口"));
       form.FindCharsByComponents(form.Edit1.GetText());
     }},
};

}  // namespace

void RegisterGridPaint(Registry& registry) {
  for (const PaintedView& view : kPaintedViews) {
    registry.Add(TableRow::Action(view.action, kPaintGoal),
                 [show = view.show](benchmark::State& state) {
                   ShownWindow& shown = Shown();
                   QWidget* viewport = shown.grid->viewport();
                   QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
                   // Only the render is timed. Running the handler and processing its events is
                   // setup, so the paint starts on an up-to-date grid. The image is made once, at
                   // the viewport's size, and painted over on every iteration.
                   TimeEach(state,
                            [&] {
                              show(shown.form);
                              QApplication::processEvents();
                            },
                            [&] { viewport->render(&image); });
                 });
  }
}
