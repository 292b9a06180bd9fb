// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/data_files.h"

#include "strokes/median_file_format.h"
#include "strokes/stroke_file_format.h"
#include "tables/scrambled_file.h"

// Returns pairs of file name and bytes. Only the database and the variant table pass through
// ScrambleText, and every other file is written as given. The names are UTF-8, so the Chinese
// names come out as UTF-8 bytes, and the stroke and median names are taken from the file-format
// constants.
std::vector<std::pair<std::string, std::string>> FilesOnDisk(const DataFiles& files) {
  return {
      {"veskjnm.mwt", ScrambleText(files.database, kScrambleModulus)},
      {"veskjf.mwt", ScrambleText(files.variants, kScrambleModulus)},
      {"veskpy.dhf", files.pinyinIndex},
      {"veskbh.dhf", files.strokeIndex},
      {"veskbs.dhf", files.radicalIndex},
      {"veskzy.dhf", files.componentIndex},
      {"vesknj.dhf", files.hardToFind},
      {"veskzd.txt", files.explanation},
      {"vesk说明.txt", files.help},
      {"《Tarnel》使用说明.txt", files.helpWithoutExplanations},
      {"vesk说明.en.txt", files.englishHelp},
      {"《Tarnel》使用说明.en.txt", files.englishHelpWithoutExplanations},
      {std::string(kStrokeFileName), files.strokes},
      {std::string(kMedianFileName), files.medians},
      {"ARPHICPL.TXT", files.strokeLicence},
  };
}
