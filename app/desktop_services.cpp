// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "form/form1.h"
#include "platform/gbk.h"

// Where the desktop has a primary selection (X11), the text goes there too, so that a middle click
// pastes it.
void QtClipboard::SetText(const Text& text) {
  QClipboard* clipboard = QApplication::clipboard();
  const QString utf8 = QString::fromStdString(GbkToUtf8(text));
  clipboard->setText(utf8);
  if (clipboard->supportsSelection()) clipboard->setText(utf8, QClipboard::Selection);
  emit copied(utf8);
}

void QtDialogs::ShowMessage(const Text& message) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                  QString::fromStdString(GbkToUtf8(message)), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
