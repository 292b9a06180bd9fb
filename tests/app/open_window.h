// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: the window opened offscreen on the small dictionary, a catcher
// for its modal boxes, typing as an input method does, and reading a list.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "app/desktop_services.h"
#include "app/main_window.h"
#include "form/form1.h"
#include "support/small_dictionary.h"
#include "support/temp_dir.h"

// Closes the next modal message box as soon as it shows and keeps its caption and text.
struct MessageBoxCatcher {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

  void Arm() {
    QTimer::singleShot(10, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return Arm();
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->accept();
    });
  }
};

// The texts of one column of a list, row by row.
inline QStringList Column(QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    texts << list->topLevelItem(row)->text(column);
  }
  return texts;
}

// Types text as an input method commits it, one character at a time.
inline void Type(QWidget* widget, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
  }
}

// The window on the small dictionary, with the desktop's own clipboard and message box, shown
// offscreen. `beforeShow` may change the files or arm a catcher before start-up runs.
struct OpenWindow {
  explicit OpenWindow(const std::function<void()>& beforeShow = {}) {
    QObject::connect(&clipboard, &QtClipboard::copied, &window, &MainWindow::ShowCopied);
    WriteSmallDictionary(dir);
    if (beforeShow) beforeShow();
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
  }
  template <typename Widget>
  Widget* Find(const char* name) {
    return window.findChild<Widget*>(name);
  }

  TempWorkingDir dir;
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form{clipboard, dialogs};
  MainWindow window{form};
  bool exposed = false;
};

