// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/generate.h"

#include <map>

#include "datagen/checks/data_checks.h"
#include "datagen/datagen_error.h"
#include "datagen/model/character_table.h"
#include "datagen/model/radical_strokes.h"
#include "datagen/model/stroke_order.h"
#include "datagen/sources/cedict.h"
#include "datagen/sources/cjk_decomp.h"
#include "datagen/sources/cjk_radicals.h"
#include "datagen/sources/hanzi_writer_data.h"
#include "datagen/sources/source_files.h"
#include "datagen/sources/unihan.h"
#include "datagen/sources/word_frequencies.h"
#include "datagen/writers/component_index.h"
#include "datagen/writers/data_files.h"
#include "datagen/writers/database_file.h"
#include "datagen/writers/explanation_file.h"
#include "datagen/writers/hard_to_find.h"
#include "datagen/writers/median_file.h"
#include "datagen/writers/help_texts.h"
#include "datagen/writers/output_folder.h"
#include "datagen/writers/pinyin_index.h"
#include "datagen/writers/radical_index.h"
#include "datagen/writers/stroke_file.h"
#include "datagen/writers/stroke_index.h"
#include "datagen/writers/variant_table.h"

namespace fs = std::filesystem;

namespace {

// Reads the four compressed Unihan files into one Unihan, passing each file's name along with its
// text.
Unihan LoadUnihan(const fs::path& folder) {
  Unihan unihan;
  for (const char* name : {"Unihan_Readings.txt.bz2", "Unihan_IRGSources.txt.bz2",
                           "Unihan_Variants.txt.bz2", "Unihan_OtherMappings.txt.bz2"}) {
    unihan.AddFile(ReadBz2File(folder / name), name);
  }
  return unihan;
}

}  // namespace

Coverage GenerateDataFolder(const SourcePaths& paths) {
  Coverage coverage;
  // Every source is read and parsed before WriteDataFolder is called, so a missing or damaged
  // source throws before anything is written.
  Unihan unihan = LoadUnihan(paths.unicode);
  CjkRadicals radicals(ReadPlainFile(paths.unicode / "CJKRadicals.txt"), "CJKRadicals.txt");
  fs::path hanziData = paths.hanzi / "lib" / "data";
  DecompositionTable decompositions(ReadJsTemplateModule(hanziData / "cjk-decomp.txt.js"),
                                    "cjk-decomp.txt.js");
  Cedict cedict =
      ParseCedict(ReadJsTemplateModule(hanziData / "cedict_ts.u8.js"), "cedict_ts.u8.js");
  std::map<char32_t, CharacterStrokes> strokeData = ReadHanziWriterData(paths.strokes);
  // Counted on the whole stroke data, GBK or not, before anything is dropped.
  coverage.strokesAll = static_cast<int>(strokeData.size());
  // The median bytes are built before MarkMissingRadicals runs on the stroke data and before that
  // data is moved away, so they cover every character of the stroke data.
  const std::string medians = MedianFileBytes(strokeData);
  MarkMissingRadicals(strokeData, unihan, radicals, coverage);
  // strokeData is moved here and not used again.
  StrokesByCode strokes = StrokesOfGbkCharacters(std::move(strokeData), coverage);
  const WordFrequencies frequencies =
      ParseWordFrequencies(ReadPlainFile(paths.words), paths.words.filename().string());

  std::vector<CharacterEntry> characters =
      BuildCharacterTable(unihan, radicals, decompositions, coverage);
  // An empty character table stops the run before any file is built.
  if (characters.empty()) throw DatagenError("the sources gave no character at all");

  DataFiles files;
  files.database = DatabaseText(characters);
  files.variants = VariantTableText(characters, unihan, coverage.variantRows);
  files.pinyinIndex = PinyinIndexText(characters);
  files.strokeIndex = StrokeIndexText(characters);
  files.radicalIndex = RadicalIndexText(characters, radicals, unihan);
  files.componentIndex = ComponentIndexText(characters);
  files.hardToFind = HardToFindText(characters);
  files.explanation = ExplanationText(characters, unihan, cedict, frequencies, strokes, coverage);
  files.strokes = StrokeFileBytes(strokes);
  files.medians = medians;
  files.strokeLicence = ReadPlainFile(paths.strokes / "ARPHICPL.TXT");
  files.help = HelpText(paths.helpTexts / "with_explanations.txt");
  files.helpWithoutExplanations = HelpText(paths.helpTexts / "without_explanations.txt");
  files.englishHelp = HelpText(paths.helpTexts / "with_explanations.en.txt");
  files.englishHelpWithoutExplanations = HelpText(paths.helpTexts / "without_explanations.en.txt");
  // All files are checked together in memory. A broken rule throws before WriteDataFolder, so the
  // data folder keeps its old contents.
  CheckDataFiles(files);

  // The sizes come from the same bytes that were written, keyed by the file names on disk.
  auto onDisk = FilesOnDisk(files);
  WriteDataFolder(paths.out, onDisk);
  for (const auto& [name, bytes] : onDisk)
    coverage.fileSizes[name] = bytes.size();
  return coverage;
}
