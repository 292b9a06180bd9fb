// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/transient_notice.h"

#include <QAccessible>

namespace {

// How long a notice stays up. Each Show starts the count again.
constexpr int kShownMilliseconds = 1500;
constexpr int kMarginAbove = 16;  // between the notice and the bottom of what it lies over

}  // namespace

// Mouse events pass through to the widgets beneath and the notice never takes focus, so it cannot
// get in the user's way. It starts hidden.
TransientNotice::TransientNotice(QWidget* parent) : QLabel(parent) {
  setObjectName("Notice1");
  setAccessibleName(tr("提示"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(6);
  hide();
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kShownMilliseconds);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void TransientNotice::Show(const QString& text, const QRect& over) {
  setText(text);
  adjustSize();
  // For example, with `over` centred at x 400 with its bottom at 600, and a notice 100 by 30, the
  // notice moves to (350, 554), which places it 16 pixels above that bottom.
  move(over.center().x() - width() / 2, over.bottom() - kMarginAbove - height());
  show();
  raise();
  // Starting a running single-shot timer restarts it, so a notice that replaces another gets its
  // full time.
  hideTimer_.start();
  // An Alert event makes screen readers announce the text even though the label never has focus.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
