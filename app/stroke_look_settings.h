// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-order view's look as the user's settings keep it, in the group [strokes]: speed (a
// part of the normal speed), grid (none, tian or mi), numbers and radical (true or false). A
// value that is missing or not understood gives the default.
#pragma once

#include "strokes/stroke_player.h"

StrokeOrderLook ReadStrokeOrderLook();
void SaveStrokeOrderLook(const StrokeOrderLook& look);
