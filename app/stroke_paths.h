// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stroke's outline and median as Qt paths, in the units of the character's 1024-unit square.
#pragma once

#include <QPainterPath>
#include <vector>

#include "strokes/character_strokes.h"

QPainterPath OutlinePath(const Stroke& stroke);
QPainterPath MedianPath(const std::vector<StrokePoint>& median);
