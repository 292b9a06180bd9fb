// A small dictionary for tests: every data file the window reads, with a handful of characters
// whose facts are easy to check.
#pragma once

#include "platform/text.h"
#include "support/temp_dir.h"

// The decoded character database: descriptor line, title line, records (CR LF line ends).
Text SmallDatabaseText();
// The decoded variant table.
Text SmallVariantTableText();
// Writes the scrambled files, the five index tables, the explanation file and both help texts.
void WriteSmallDictionary(const TempWorkingDir& dir);
