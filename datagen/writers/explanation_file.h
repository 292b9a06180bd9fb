// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The explanation file: an entry per character (the character alone on its heading line, the
// body, then "^"), opened by the CC-CEDICT attribution. Lines end with CR LF.
#pragma once

#include <vector>

#include "datagen/coverage.h"
#include "datagen/model/character_table.h"
#include "datagen/model/stroke_order.h"
#include "datagen/sources/cedict.h"
#include "datagen/sources/unihan.h"
#include "platform/text.h"

Text ExplanationText(const std::vector<CharacterEntry>& characters, const Unihan& unihan,
                     const Cedict& cedict, const StrokesByCode& strokes, Coverage& coverage);
