// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The squares of a writing exercise book, under the stroke order, the handwriting pad and the
// practice sheet's characters: the border, the dashed middle lines, and for 米字格 the dashed
// diagonals.
#pragma once

#include <QPen>
#include <QRectF>

#include "strokes/stroke_player.h"

class QPainter;

// Draws nothing for GuideGrid::kNone. The guide lines take `guide`'s colour and width, dashed.
void PaintGuideGrid(QPainter& painter, const QRectF& square, GuideGrid grid, const QPen& border,
                    QPen guide);
