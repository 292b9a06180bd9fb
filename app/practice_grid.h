// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 米字格 of a writing exercise book, under the stroke order and the handwriting pad: the
// square, light, with its middle lines and diagonals dashed.
#pragma once

#include <QRectF>

class QPainter;

void PaintPracticeGrid(QPainter& painter, const QRectF& square);
