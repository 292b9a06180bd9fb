// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing as a hand makes it: its strokes in the order written, each the points the pointer
// passed from pen-down to pen-up, in any units and at any place, y downwards.
#pragma once

#include <span>
#include <vector>

#include "strokes/character_strokes.h"

using InkStroke = std::vector<StrokePoint>;
using Drawing = std::vector<InkStroke>;

// A stroke's points, whether written by a hand or read as a character's median.
using Polyline = std::span<const StrokePoint>;
