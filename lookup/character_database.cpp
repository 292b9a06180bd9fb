// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up's loading of the character database and the variant table from their scrambled files.
#include "lookup/character_database.h"

#include "form/form1.h"
#include "platform/memory_stream.h"
#include "tables/scrambled_file.h"
#include "tables/table_loader.h"

namespace {

const Text kCharacterDatabaseFile = "veskjnm.mwt";
const Text kVariantTableFile = "veskjf.mwt";

// The plain text of a scrambled file, as the stream a list of lines loads from.
MemoryStream ReadScrambledStream(const Text& fileName) {
  Text text;
  ReadScrambledFile(fileName, kScrambleModulus, text);
  MemoryStream stream;
  StringToStream(text, stream);
  return stream;
}

}  // namespace

void ReadCharacterDatabase(StringList& database) {
  database.LoadFromStream(ReadScrambledStream(kCharacterDatabaseFile));
}

void TForm1::LoadCharacterDatabase() { ReadCharacterDatabase(ListBox0); }

void TForm1::LoadVariantTable() {
  StringList lines;
  lines.LoadFromStream(ReadScrambledStream(kVariantTableFile));
  LinesToGrid('D', lines, StringGrid2);
}
