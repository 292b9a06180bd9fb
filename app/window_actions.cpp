// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_actions.h"

#include <QAction>
#include <QWidget>

// The action is a child of the window and is added to its actions, so the keys work whichever
// child has focus. Connecting with the window as context ties `run` to the window's lifetime.
void AddShortcut(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> run) {
  auto* action = new QAction(&window);
  action->setShortcuts(keys);
  QObject::connect(action, &QAction::triggered, &window, std::move(run));
  window.addAction(action);
}
