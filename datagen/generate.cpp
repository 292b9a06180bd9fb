#include "datagen/generate.h"

#include "datagen/cedict.h"
#include "datagen/character_table.h"
#include "datagen/cjk_decomp.h"
#include "datagen/cjk_radicals.h"
#include "datagen/component_index.h"
#include "datagen/data_checks.h"
#include "datagen/data_files.h"
#include "datagen/database_file.h"
#include "datagen/datagen_error.h"
#include "datagen/explanation_file.h"
#include "datagen/hard_to_find.h"
#include "datagen/help_texts.h"
#include "datagen/output_folder.h"
#include "datagen/pinyin_index.h"
#include "datagen/radical_index.h"
#include "datagen/source_files.h"
#include "datagen/stroke_index.h"
#include "datagen/unihan.h"
#include "datagen/variant_table.h"

namespace fs = std::filesystem;

namespace {

Unihan LoadUnihan(const fs::path& folder) {
  Unihan unihan;
  for (const char* name :
       {"Unihan_Readings.txt.bz2", "Unihan_IRGSources.txt.bz2", "Unihan_Variants.txt.bz2"}) {
    unihan.AddFile(ReadBz2File(folder / name), name);
  }
  return unihan;
}

}  // namespace

Coverage GenerateDataFolder(const SourcePaths& paths) {
  Coverage coverage;
  Unihan unihan = LoadUnihan(paths.unicode);
  CjkRadicals radicals(ReadPlainFile(paths.unicode / "CJKRadicals.txt"), "CJKRadicals.txt");
  fs::path hanziData = paths.hanzi / "lib" / "data";
  DecompositionTable decompositions(ReadJsTemplateModule(hanziData / "cjk-decomp.txt.js"),
                                    "cjk-decomp.txt.js");
  Cedict cedict =
      ParseCedict(ReadJsTemplateModule(hanziData / "cedict_ts.u8.js"), "cedict_ts.u8.js");

  std::vector<CharacterEntry> characters =
      BuildCharacterTable(unihan, radicals, decompositions, coverage);
  if (characters.empty()) throw DatagenError("the sources gave no character at all");

  DataFiles files;
  files.database = DatabaseText(characters);
  files.variants = VariantTableText(characters, unihan, coverage.variantRows);
  files.pinyinIndex = PinyinIndexText(characters);
  files.strokeIndex = StrokeIndexText(characters);
  files.radicalIndex = RadicalIndexText(characters, radicals, unihan);
  files.componentIndex = ComponentIndexText(characters);
  files.hardToFind = HardToFindText(characters);
  files.explanation = ExplanationText(characters, unihan, cedict, coverage);
  files.help = HelpText(paths.helpTexts / "with_explanations.txt");
  files.helpWithoutExplanations = HelpText(paths.helpTexts / "without_explanations.txt");
  CheckDataFiles(files);

  auto onDisk = FilesOnDisk(files);
  WriteDataFolder(paths.out, onDisk);
  for (const auto& [name, bytes] : onDisk)
    coverage.fileSizes[name] = bytes.size();
  return coverage;
}
