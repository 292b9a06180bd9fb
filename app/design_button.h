// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of the design's buttons, shared by every window of the dictionary: the window's font at
// 15 pixels and a caption in the colour scheme's red.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QPushButton;
class QWidget;

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A button of the design's look with that caption and object name.
QPushButton* NewDesignButton(const QString& caption, const char* name, QWidget* parent);
