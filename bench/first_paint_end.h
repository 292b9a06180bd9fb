// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the whole-process programs end: right after their window's first paint, printing their peak
// resident memory so far in kB (the kernel's VmHWM), with status 0, or 1 when the window was
// painted before it was ready.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class FirstPaintEnd : public QObject {
 public:
  // `ready` tells, once the first paint is over, whether everything was in place for it.
  FirstPaintEnd(QWidget& window, std::function<bool()> ready);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  [[noreturn]] void End() const;

  std::function<bool()> ready_;
};
