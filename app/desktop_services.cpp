// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "form/form1.h"
#include "platform/gbk.h"

void CopyToDesktop(const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText(text);
  // The selection exists only on some platforms, X11 among them; elsewhere the clipboard alone
  // gets the text.
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

void QtClipboard::SetText(const Text& text) {
  // The form's text is GBK; it is converted to UTF-8 once, and the signal carries the converted
  // string.
  const QString utf8 = QString::fromStdString(GbkToUtf8(text));
  CopyToDesktop(utf8);
  emit copied(utf8);
}

void QtDialogs::ShowMessage(const Text& message) {
  // The box is titled with the program's name and belongs to the active window, if there is one;
  // exec blocks until it is closed.
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                  QString::fromStdString(GbkToUtf8(message)), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
