// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clipboard and the message box of the desktop, for the form.
#pragma once

#include <QObject>
#include <QString>

#include "platform/clipboard.h"
#include "platform/dialogs.h"

// Puts the text on the desktop's clipboard, and in its primary selection where it has one (X11),
// so that a middle click pastes it.
void CopyToDesktop(const QString& text);

class QtClipboard : public QObject, public Clipboard {
  Q_OBJECT

 public:
  void SetText(const Text& text) override;

 signals:
  // The clipboard now holds this text.
  void copied(const QString& text);
};

class QtDialogs : public Dialogs {
 public:
  void ShowMessage(const Text& message) override;
};
