// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A comma-separated typed table as the index files and the variant table hold it: a line of
// field descriptors, a line of titles, then one line per record, every line with one field per
// column.
#pragma once

#include <vector>

#include "platform/text.h"

struct TypedTable {
  std::vector<Text> descriptors;  // such as "C8" or "N3.0"
  std::vector<Text> titles;
  std::vector<std::vector<Text>> rows;  // shorter rows are padded with empty fields
};

// The table as GBK lines ended by CR LF. Every record line gets a field for every column: the
// loaders reuse their field buffer from line to line, so a short line would show the fields of
// the line before it.
Text TypedTableText(const TypedTable& table);

// True when the descriptor converts under the loaders' width rule: a type letter, then for "N"
// and "M" a decimal width, "." and decimals, for any other letter a decimal width alone.
bool IsConvertibleDescriptor(const Text& descriptor);
