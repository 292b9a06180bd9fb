// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// window_probe: loaded into the installed program (LD_PRELOAD) by the launcher tests, so that
// they see the real program's window without the program doing anything for them. Once the
// window has started up, it prints what shows that the data was found and loaded, and ends the
// program:
//   folder: the working directory the program runs in
//   title: the window's caption
//   error box: the text of an error box on screen, or "none"
//   memo1 lines: the lines of the text pane (the help text after start-up)
//   StringGrid1 row 2 ink: the dark pixels of the grid's first record row
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows of the grid are 24 pixels high with a 1-pixel line after each, at the design size.
constexpr int kRowPitch = 25;
constexpr int kRowHeight = 24;

// Text is drawn in the window-text colour; the grid lines and cell backgrounds are far lighter.
int InkInRow(QAbstractScrollArea& grid, int row) {
  const QImage image = grid.viewport()->grab().toImage();
  int ink = 0;
  for (int y = row * kRowPitch; y < row * kRowPitch + kRowHeight && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 96) ++ink;
    }
  }
  return ink;
}

void Report() {
  std::printf("folder: %s\n", qPrintable(QDir::currentPath()));
  QWidget* window = nullptr;
  QMessageBox* errorBox = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "Form1") window = widget;
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) errorBox = box;
  }
  std::printf("error box: %s\n", errorBox ? qPrintable(errorBox->text()) : "none");
  if (window == nullptr) {
    std::printf("title: no window\n");
  } else {
    std::printf("title: %s\n", qPrintable(window->windowTitle()));
    if (auto* memo = window->findChild<QPlainTextEdit*>("memo1")) {
      std::printf("memo1 lines: %d\n", memo->document()->isEmpty() ? 0 : memo->blockCount());
    }
    if (auto* grid = window->findChild<QAbstractScrollArea*>("StringGrid1")) {
      std::printf("StringGrid1 row 2 ink: %d\n", InkInRow(*grid, 2));
    }
  }
  std::fflush(stdout);
  // Ends at once, from within an error box's loop too; the program has nothing to save.
  std::_Exit(0);
}

// Runs as the application object is made; the report waits until the event loop runs, by then
// the window is shown and its start-up done.
void StartProbe() { QTimer::singleShot(0, &Report); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
