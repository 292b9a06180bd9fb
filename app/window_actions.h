// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys that act anywhere in a window of the dictionary, whichever of its controls has the keyboard.
#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

void AddShortcut(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> run);
