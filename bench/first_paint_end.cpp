// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_paint_end.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The peak of this process alone: the resource usage that the parent gets counts the memory of
// the process that started this one too, up to the start.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string field;
  long kilobytes = 0;
  while (status >> field) {
    if (field == "VmHWM:" && status >> kilobytes) break;
  }
  return kilobytes;
}

}  // namespace

FirstPaintEnd::FirstPaintEnd(QWidget& window, std::function<bool()> ready)
    : ready_(std::move(ready)) {
  window.installEventFilter(this);
}

// The window paints itself first and its children right after, in the same pass; the queued end
// runs once that pass is over.
bool FirstPaintEnd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) QTimer::singleShot(0, [this] { End(); });
  return QObject::eventFilter(watched, event);
}

// Tearing the window down is no part of start-up, so the process ends on the spot.
void FirstPaintEnd::End() const {
  const bool ready = ready_();
  if (!ready) std::fputs("the window was painted before it was ready\n", stderr);
  std::printf("%ld\n", PeakKilobytes());
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(ready ? EXIT_SUCCESS : EXIT_FAILURE);
}
