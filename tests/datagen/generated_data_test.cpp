// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data folder the build generated, read as the dictionary reads it: through the scrambled
// file reader, the string list, the table loaders and the text file reader.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/memory_stream.h"
#include "platform/string_list.h"
#include "platform/text_file.h"
#include "strokes/median_file.h"
#include "strokes/median_file_format.h"
#include "strokes/stroke_file.h"
#include "tables/grid.h"
#include "tables/scrambled_file.h"
#include "tables/table_loader.h"
#include "tables/text_helpers.h"

namespace {

using Record = std::array<Text, 5>;

// Decodes the file with ReadScrambledFile and kScrambleModulus, then feeds the text through a
// memory stream so that StringList splits it into lines as it would a file.
StringList ReadScrambledLines(const Text& fileName) {
  Text text;
  ReadScrambledFile(fileName, kScrambleModulus, text);
  MemoryStream stream;
  StringToStream(text, stream);
  StringList lines;
  lines.LoadFromStream(stream);
  return lines;
}

// True only for exactly two bytes forming a GBK lead and trail byte. A one-byte ASCII character or
// a longer string fails.
bool IsTwoByteCharacter(const Text& text) {
  return text.size() == 2 && IsGbkLeadByte(text[0]) && IsGbkTrailByte(text[1]);
}

// Opens the data folder for the whole suite, as the dictionary runs in it.
class GeneratedDataTest : public ::testing::Test {
 protected:
  // Every file below is opened by bare name, so the suite runs inside VESKORA_DATA_DIR.
  // TearDownTestSuite restores the previous directory.
  static void SetUpTestSuite() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(VESKORA_DATA_DIR);
    database_ = ReadScrambledLines("veskjnm.mwt");
    // Index 0 is the descriptor line and index 1 the title line, so records start at 2. A line
    // that does not split into exactly five fields stops the whole set-up.
    for (int i = 2; i < database_.Count(); ++i) {
      Record record;
      int count = 0;
      SplitFields(database_[i], ',', record, count);
      ASSERT_EQ(count, 5) << GbkToUtf8(database_[i]);
      records_.push_back(record);
    }
  }
  static void TearDownTestSuite() { std::filesystem::current_path(previous_); }

  // Row 0 of the loaded grid holds the descriptors and row 1 the titles. That is why the tests
  // read data from row 2 onwards and skip column 0.
  static Grid LoadIndex(const Text& fileName) {
    Grid grid{Grid::Design{}};
    LoadTableFile(fileName, grid);
    return grid;
  }

  // Returns the distinct values of one field over all records. Fields 0 to 4 follow the title
  // line: character, pinyin, stroke count, radical, components.
  static std::set<Text> FieldValues(int field) {
    std::set<Text> values;
    for (const Record& record : records_)
      values.insert(record[field]);
    return values;
  }

  // The records of one character, in file order.
  static std::vector<Record> RecordsOf(const char* utf8Character) {
    // Records hold GBK, so the UTF-8 argument is converted before the comparison.
    std::vector<Record> found;
    for (const Record& record : records_) {
      if (record[0] == Gbk(utf8Character)) found.push_back(record);
    }
    return found;
  }

  static std::filesystem::path previous_;
  static StringList database_;
  static std::vector<Record> records_;
};

// These statics are filled once by SetUpTestSuite and shared by every test of the suite.
std::filesystem::path GeneratedDataTest::previous_;
StringList GeneratedDataTest::database_;
std::vector<Record> GeneratedDataTest::records_;

}  // namespace

TEST_F(GeneratedDataTest, DatabaseRecordsHaveFiveWellFormedFields) {
  // A floor of 20000 records fails a database that holds only part of the data.
  ASSERT_GT(records_.size(), 20000u);
  Record descriptors;
  int count = 0;
  SplitFields(database_[0], ',', descriptors, count);
  EXPECT_EQ(count, 5);
  // Only the stroke-count field may carry an N descriptor; pinyin and radical must not.
  EXPECT_EQ(descriptors[2][0], 'N');
  EXPECT_NE(descriptors[1][0], 'N');
  EXPECT_NE(descriptors[3][0], 'N');
  EXPECT_EQ(database_[1], Gbk("汉字,拼音,笔划数,部首,字元"));

  for (const Record& record : records_) {
    std::string shown = GbkToUtf8(record[0]);
    ASSERT_TRUE(IsTwoByteCharacter(record[0])) << shown;
    ASSERT_FALSE(record[1].empty()) << shown;
    // StrToInt must give a positive count, so a zero, empty or non-numeric stroke field fails.
    ASSERT_GT(StrToInt(record[2]), 0) << shown;
    ASSERT_TRUE(IsTwoByteCharacter(record[3])) << shown;
    // The component search expects every character of fields 1, 4 and 5 at an odd position.
    ASSERT_EQ(record[4].size() % 2, 0u) << shown;
    // After the even-length check, each two-byte slice must be one GBK character. A stray ASCII
    // byte would misalign every later pair.
    for (size_t i = 0; i < record[4].size(); i += 2) {
      ASSERT_TRUE(IsTwoByteCharacter(record[4].substr(i, 2))) << shown;
    }
  }
}

TEST_F(GeneratedDataTest, CharactersComeInDictionaryOrderWithTheirReadingsTogether) {
  // Sort key: group 1 for lead bytes 0xB0–0xD7 and group 2 for 0xD8–0xF7, both with a trail byte
  // of at least 0xA1, as in GB2312's level-one and level-two blocks. Everything else is group 3,
  // and within a group plain byte order decides.
  auto group = [](const Text& character) {
    unsigned lead = static_cast<unsigned char>(character[0]);
    unsigned trail = static_cast<unsigned char>(character[1]);
    if (trail >= 0xA1 && lead >= 0xB0 && lead <= 0xD7) return 1;
    if (trail >= 0xA1 && lead >= 0xD8 && lead <= 0xF7) return 2;
    return 3;
  };
  EXPECT_EQ(GbkToUtf8(records_.front()[0]), "啊");
  std::set<Text> finished;
  for (size_t i = 1; i < records_.size(); ++i) {
    const Text& before = records_[i - 1][0];
    const Text& current = records_[i][0];
    // The readings of one character are neighbouring records, so equal neighbours are skipped.
    if (current == before) continue;
    // A character is finished when a different one follows it. Finding it again later means its
    // readings were split apart.
    ASSERT_TRUE(finished.insert(before).second) << GbkToUtf8(before) << " comes back";
    // The pairs compare by group first. A group-3 character placed before a group-1 one therefore
    // fails whatever its bytes.
    ASSERT_LT(std::pair(group(before), before), std::pair(group(current), current))
        << GbkToUtf8(before) << " before " << GbkToUtf8(current);
  }
}

TEST_F(GeneratedDataTest, EveryIndexCellIsAValueOfSomeRecord) {
  // Each index file is paired with the record field its cells must come from; vesknj.dhf holds
  // whole characters.
  const std::pair<const char*, int> indexes[] = {
      {"veskpy.dhf", 1}, {"veskbh.dhf", 2}, {"veskbs.dhf", 3}, {"vesknj.dhf", 0}};
  for (const auto& [fileName, field] : indexes) {
    std::set<Text> values = FieldValues(field);
    Grid grid = LoadIndex(fileName);
    int filled = 0;
    // Data starts at row 2 and column 0 is skipped. At least one filled cell is required, so an
    // empty index cannot pass.
    ASSERT_GT(grid.RowCount(), 2) << fileName;
    for (int row = 2; row < grid.RowCount(); ++row) {
      for (int col = 1; col < grid.ColCount(); ++col) {
        const Text& cell = grid.Cell(col, row);
        if (cell.empty()) continue;
        ++filled;
        EXPECT_TRUE(values.contains(cell)) << fileName << ": " << GbkToUtf8(cell);
      }
    }
    EXPECT_GT(filled, 0) << fileName;
  }
}

TEST_F(GeneratedDataTest, EveryPinyinStrokeCountAndRadicalOfTheRecordsIsIndexed) {
  // The converse of the test above: every value of the field appears in its index. vesknj.dhf is
  // left out of this direction.
  const std::pair<const char*, int> indexes[] = {
      {"veskpy.dhf", 1}, {"veskbh.dhf", 2}, {"veskbs.dhf", 3}};
  for (const auto& [fileName, field] : indexes) {
    Grid grid = LoadIndex(fileName);
    std::set<Text> cells;
    for (int row = 2; row < grid.RowCount(); ++row) {
      for (int col = 1; col < grid.ColCount(); ++col)
        cells.insert(grid.Cell(col, row));
    }
    for (const Text& value : FieldValues(field)) {
      EXPECT_TRUE(cells.contains(value)) << fileName << " lacks " << GbkToUtf8(value);
    }
  }
}

TEST_F(GeneratedDataTest, ComponentIndexListsExactlyTheComponentsOfTheRecords) {
  Grid grid = LoadIndex("veskzy.dhf");
  // Maps each title in row 1 to its column, so the test does not depend on column order.
  std::map<Text, int> columns;
  for (int col = 1; col < grid.ColCount(); ++col)
    columns[grid.Cell(col, 1)] = col;
  ASSERT_TRUE(columns.contains(Gbk("字元")));
  ASSERT_TRUE(columns.contains(Gbk("拼音")));
  ASSERT_TRUE(columns.contains(Gbk("笔划数")));
  // Row 0 holds the descriptors, and the stroke-count column must be numeric.
  EXPECT_EQ(grid.Cell(columns[Gbk("笔划数")], 0)[0], 'N');

  // Collects every component used in any record as two-byte slices of field 5.
  std::set<Text> used;
  for (const Record& record : records_) {
    for (size_t i = 0; i < record[4].size(); i += 2)
      used.insert(record[4].substr(i, 2));
  }
  std::set<Text> pinyins = FieldValues(1);
  std::set<Text> listed;
  for (int row = 2; row < grid.RowCount(); ++row) {
    const Text& component = grid.Cell(columns[Gbk("字元")], row);
    EXPECT_TRUE(used.contains(component)) << GbkToUtf8(component);
    EXPECT_TRUE(pinyins.contains(grid.Cell(columns[Gbk("拼音")], row))) << GbkToUtf8(component);
    EXPECT_GT(StrToInt(grid.Cell(columns[Gbk("笔划数")], row)), 0) << GbkToUtf8(component);
    listed.insert(component);
  }
  // Equal sets mean that the index lists no component outside the records and misses none.
  EXPECT_EQ(listed, used);
}

TEST_F(GeneratedDataTest, VariantTableLoadsWithOneRowPerSimplifiedForm) {
  StringList lines = ReadScrambledLines("veskjf.mwt");
  Grid grid{Grid::Design{}};
  // Rule checked below: each data row has a single GBK character in column 1, no two rows share
  // one, and column 2 is never empty.
  LinesToGrid('D', lines, grid);
  ASSERT_GT(grid.RowCount(), 1000);
  EXPECT_GE(grid.ColCount(), 3);
  std::set<Text> simplified;
  for (int row = 2; row < grid.RowCount(); ++row) {
    EXPECT_TRUE(IsTwoByteCharacter(grid.Cell(1, row))) << row;
    EXPECT_TRUE(simplified.insert(grid.Cell(1, row)).second) << GbkToUtf8(grid.Cell(1, row));
    EXPECT_FALSE(grid.Cell(2, row).empty()) << GbkToUtf8(grid.Cell(1, row));
  }
}

TEST_F(GeneratedDataTest, ExplanationEntriesAreWellFormed) {
  Text raw = ReadWholeFile("veskzd.txt");
  // Every LF must follow a CR. An LF at byte 0 fails too, since at > 0 is required.
  for (size_t at = raw.find('\n'); at != Text::npos; at = raw.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && raw[at - 1] == '\r') << "a line end without CR at byte " << at;
  }
  std::set<Text> characters = FieldValues(0);
  std::set<Text> headings;
  TextFile file("veskzd.txt");
  Text line;
  Text heading;
  int bodyLines = 0;
  bool inEntry = false;
  bool first = true;
  // Outside an entry, lines that are not a single character are skipped, the opening source line
  // among them. A single character opens an entry and "^" closes it. Inside an entry a
  // single-character line is refused.
  while (!file.Eof()) {
    file.ReadLine(line);
    if (first) {
      EXPECT_NE(line.find("CC-CEDICT"), Text::npos);
    }
    first = false;
    // single accepts a one-byte line as well as one GBK character, matching the checker's rule on
    // x.
    bool single = line.size() == 1 || IsTwoByteCharacter(line);
    if (!inEntry) {
      if (!single) continue;
      ASSERT_TRUE(characters.contains(line)) << GbkToUtf8(line);
      ASSERT_TRUE(headings.insert(line).second) << GbkToUtf8(line) << " has two entries";
      heading = line;
      bodyLines = 0;
      inEntry = true;
    } else if (line == "^") {
      inEntry = false;
    } else {
      ASSERT_FALSE(single) << GbkToUtf8(heading) << ": " << GbkToUtf8(line);
      // The pre-increment counts the line before comparing, so a 1000th body line fails.
      ASSERT_LE(++bodyLines, 999) << GbkToUtf8(heading);
    }
  }
  EXPECT_FALSE(inEntry);
  // Every record character has exactly one entry, and no entry has a heading without a record.
  EXPECT_EQ(headings, characters);
}

TEST_F(GeneratedDataTest, KnownFacts) {
  // Collects the pinyin of all records of a character, in UTF-8 so it compares with the literals.
  auto pinyinsOf = [](const char* character) {
    std::set<std::string> pinyins;
    for (const Record& record : RecordsOf(character))
      pinyins.insert(GbkToUtf8(record[1]));
    return pinyins;
  };
  EXPECT_TRUE(pinyinsOf("好").contains("hǎo"));
  EXPECT_TRUE(pinyinsOf("好").contains("hào"));
  EXPECT_TRUE(pinyinsOf("行").contains("xíng"));
  EXPECT_TRUE(pinyinsOf("行").contains("háng"));
  // The first record of 好 carries hǎo, so file order puts that reading ahead of hào.
  EXPECT_EQ(GbkToUtf8(RecordsOf("好")[0][1]), "hǎo");

  struct Fact {
    const char* character;
    const char* strokes;
    const char* radical;
    const char* components;  // the first of the components, outer parts first
  };
  const Fact facts[] = {
      {"好", "6", "女", "女子"}, {"湖", "12", "氵", "氵胡"}, {"打", "5", "扌", "扌丁"},
      {"你", "7", "亻", "亻尔"}, {"讲", "6", "讠", "讠井"},  {"品", "9", "口", "口"},
  };
  // Each fact must hold for every record of the character, whatever its reading. Components need
  // only start with the listed prefix, but 好's first record must hold exactly 女子.
  for (const Fact& fact : facts) {
    for (const Record& record : RecordsOf(fact.character)) {
      EXPECT_EQ(GbkToUtf8(record[2]), fact.strokes) << fact.character;
      EXPECT_EQ(GbkToUtf8(record[3]), fact.radical) << fact.character;
      EXPECT_TRUE(record[4].starts_with(Gbk(fact.components))) << fact.character;
    }
  }
  EXPECT_EQ(GbkToUtf8(RecordsOf("好")[0][4]), "女子");
}

TEST_F(GeneratedDataTest, VariantFormsAreFoundTheWayTheDetailsLookThemUp) {
  StringList lines = ReadScrambledLines("veskjf.mwt");
  Grid grid{Grid::Design{}};
  LinesToGrid('D', lines, grid);
  // First by a whole cell of column 1, then by containment in column 2; the first row wins.
  auto variantOf = [&](const char* utf8) -> std::string {
    Text key = Gbk(utf8);
    for (int row = 2; row < grid.RowCount(); ++row) {
      // A match in column 1 is a simplified form and yields its traditional form.
      if (grid.Cell(1, row) == key) return "繁体：" + GbkToUtf8(grid.Cell(2, row));
    }
    for (int row = 2; row < grid.RowCount(); ++row) {
      // Containment lets one column-2 cell holding several traditional forms answer for each of
      // them, so 發 and 髮 both lead to 发.
      if (grid.Cell(2, row).find(key) != Text::npos) return "简体：" + GbkToUtf8(grid.Cell(1, row));
    }
    return "";
  };
  EXPECT_EQ(variantOf("东"), "繁体：東");
  EXPECT_EQ(variantOf("發"), "简体：发");
  EXPECT_EQ(variantOf("髮"), "简体：发");
  // A character found in neither column yields an empty string.
  EXPECT_EQ(variantOf("好"), "");
}

TEST_F(GeneratedDataTest, HelpTextsAreThereForBothEditionsInBothLanguages) {
  for (const char* name : {"vesk说明.txt", "《Tarnel》使用说明.txt"}) {
    // File names are converted to GBK before opening, as the data folder names them.
    Text help = ReadWholeFile(Gbk(name));
    EXPECT_NE(help.find(Gbk("字元检索")), Text::npos) << name;
    EXPECT_NE(help.find(Gbk("双击")), Text::npos) << name;
  }
  for (const char* name : {"vesk说明.en.txt", "《Tarnel》使用说明.en.txt"}) {
    Text help = ReadWholeFile(Gbk(name));
    EXPECT_NE(help.find("Parts: every part"), Text::npos) << name;
    EXPECT_NE(help.find("Double-click"), Text::npos) << name;
  }
  for (const char* name : {"vesk说明.txt", "《Tarnel》使用说明.txt", "vesk说明.en.txt",
                           "《Tarnel》使用说明.en.txt"}) {
    // All four help files must credit Unihan and the Arphic Public License; only the two vesk说明
    // files must also name CC BY-SA 4.0.
    EXPECT_NE(ReadWholeFile(Gbk(name)).find("Unihan"), Text::npos) << name;
    EXPECT_NE(ReadWholeFile(Gbk(name)).find("Arphic Public License"), Text::npos) << name;
  }
  for (const char* name : {"vesk说明.txt", "vesk说明.en.txt"})
    EXPECT_NE(ReadWholeFile(Gbk(name)).find("CC BY-SA 4.0"), Text::npos) << name;
}

TEST_F(GeneratedDataTest, StrokeOrderCoversAllOfGb2312) {
  const Text bytes = ReadWholeFile("veskbx.dat");
  StrokeFile file(BytesInMemory(bytes));
  int gb2312 = 0;
  // Entry codes are two-byte GBK values with the lead byte high. Those with lead 0xB0–0xF7 and
  // trail 0xA1–0xFE are the GB2312 hanzi, and there must be exactly 6763 of them.
  for (uint32_t number = 0; number < file.Count(); ++number) {
    const uint16_t code = file.Entry(number).code;
    const int lead = code >> 8;
    const int trail = code & 0xFF;
    if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) ++gb2312;
  }
  EXPECT_EQ(gb2312, 6763);
  EXPECT_EQ(file.Count(), 9539u);
  EXPECT_NE(ReadWholeFile("ARPHICPL.TXT").find("ARPHIC PUBLIC LICENSE"), Text::npos);
}

TEST_F(GeneratedDataTest, StrokesOfKnownCharacters) {
  // ReadCharacterStrokes returns no value for a character absent from the stroke file, as with 龘
  // below.
  std::optional<CharacterStrokes> hao = ReadCharacterStrokes("veskbx.dat", Gbk("好"));
  ASSERT_TRUE(hao);
  ASSERT_EQ(hao->strokes.size(), 6u);
  // 女 is written first and is the radical.
  for (size_t k = 0; k < 6; ++k)
    EXPECT_EQ(hao->strokes[k].inRadical, k < 3) << k;
  // The first stroke of 女 starts at the top and goes down to the left.
  const std::vector<StrokePoint>& median = hao->strokes[0].median;
  // A first point with a smaller y than the last means the stroke runs from the top downwards, so
  // y grows downwards in this data.
  EXPECT_LT(median.front().y, median.back().y);
  EXPECT_FALSE(ReadCharacterStrokes("veskbx.dat", Gbk("龘")));
  // 鱻 is written with 33 strokes in the stroke file.
  EXPECT_EQ(ReadCharacterStrokes("veskbx.dat", Gbk("鱻"))->strokes.size(), 33u);
}

// The recognizer knows every character of the stroke data, those beyond GBK too, each with the
// medians the stroke file has for it.
TEST_F(GeneratedDataTest, TheMedianFileHoldsEveryCharacterOfTheStrokeData) {
  const MedianSet medians = ReadMedianFile("vesksx.dat");
  EXPECT_EQ(medians.Count(), 9574u);
  const Text strokeBytes = ReadWholeFile("veskbx.dat");
  StrokeFile strokes(BytesInMemory(strokeBytes));
  size_t beyondGbk = 0;
  size_t found = 0;
  for (size_t number = 0; number < medians.Count(); ++number) {
    // Characters with no GBK form are counted and skipped. Every other one must be present in the
    // stroke file.
    const std::optional<Text> gbk = CharToGbk(medians.Character(number));
    if (!gbk) {
      ++beyondGbk;
      continue;
    }
    // The stroke file is keyed by the GBK bytes with the lead byte in the high eight bits. For 好,
    // whose 机内码 is BAC3, the key is 0xBAC3.
    const std::optional<CharacterStrokes> character =
        strokes.Find(static_cast<uint16_t>(static_cast<unsigned char>((*gbk)[0]) << 8 |
                                           static_cast<unsigned char>((*gbk)[1])));
    ASSERT_TRUE(character) << number;
    ++found;
    ASSERT_EQ(character->strokes.size(), medians.StrokeCount(number)) << number;
    for (size_t k = 0; k < character->strokes.size(); ++k) {
      const std::vector<StrokePoint>& median = character->strokes[k].median;
      const auto stepped = medians.Median(number, k);
      ASSERT_EQ(stepped.size(), median.size());
      // Only the first x and the last y are compared, each within one kMedianFileStep of the
      // stroke file's median.
      EXPECT_NEAR(stepped.front().x, median.front().x, kMedianFileStep);
      EXPECT_NEAR(stepped.back().y, median.back().y, kMedianFileStep);
    }
  }
  // Each stroke-file character is reached this way, so the 9574 medians are the 9539 stroke-file
  // characters plus 35 beyond GBK.
  EXPECT_EQ(found, strokes.Count());
  EXPECT_EQ(beyondGbk, 35u);
}

// The stroke data leaves the radical out for some characters; datagen finds it by its shape, or
// marks the whole character where it is its radical. Only a radical of one stroke stays
// unmarked, as in 东, whose 一 could be any of its strokes.
TEST_F(GeneratedDataTest, TheRadicalIsMarkedWhereTheStrokeDataLeavesItOut) {
  const struct {
    const char* character;
    std::vector<size_t> radical;
  } cases[] = {
      {"纛", {19, 20, 21, 22, 23, 24}},  // 糸 at the bottom
      {"前", {7, 8}},                    // 刂 last
      {"修", {0, 1}},                    // 亻 first
      {"口", {0, 1, 2}},                 // the radical itself
      {"你", {0, 1}},                    // marked by the stroke data
      {"东", {}},
  };
  // The indexes of the strokes marked inRadical are collected in order and compared as a whole, so
  // 东 must have none marked.
  for (const auto& c : cases) {
    const std::optional<CharacterStrokes> strokes =
        ReadCharacterStrokes("veskbx.dat", Gbk(c.character));
    ASSERT_TRUE(strokes) << c.character;
    std::vector<size_t> radical;
    for (size_t k = 0; k < strokes->strokes.size(); ++k)
      if (strokes->strokes[k].inRadical) radical.push_back(k);
    EXPECT_EQ(radical, c.radical) << c.character;
  }
}

TEST_F(GeneratedDataTest, ExplanationEntriesGiveCodesLevelAndStrokeOrder) {
  const Text explanation = ReadWholeFile("veskzd.txt");
  auto entryOf = [&](const char* character) {
    // An entry is found by its heading on a line of its own and runs up to the next "^". It is
    // converted to UTF-8 before searching.
    const size_t start = explanation.find("\r\n" + Gbk(character) + "\r\n");
    return GbkToUtf8(explanation.substr(start, explanation.find("^", start) - start));
  };
  const std::string hao = entryOf("好");
  for (const char* line :
       {"\r\n部首：女    部首外笔划：3    笔划：6\r\n",
        "\r\n笔顺：6 笔（双击大字或按 Ctrl+B 可看）\r\n",
        "\r\n编码：U+597D  机内码 BAC3  区位码 2635\r\n", "\r\n规范字：一级\r\n"}) {
    EXPECT_NE(hao.find(line), std::string::npos) << line;
  }
  // Beyond GB2312 and without stroke data: no qu-wei code and no stroke order.
  const std::string dragons = entryOf("龘");
  // 龘 lies beyond GB2312, so its code line ends after the GBK code, with no 区位码.
  EXPECT_NE(dragons.find("\r\n编码：U+9F98  机内码 FD93\r\n"), std::string::npos);
  EXPECT_EQ(dragons.find("笔顺"), std::string::npos);
  // These three characters are checked for the three levels, 一级 to 三级, of the 规范字 line.
  EXPECT_NE(entryOf("叶").find("\r\n规范字：一级\r\n"), std::string::npos);
  EXPECT_NE(entryOf("乂").find("\r\n规范字：二级\r\n"), std::string::npos);
  EXPECT_NE(entryOf("亍").find("\r\n规范字：三级\r\n"), std::string::npos);
}

// An entry does not quote itself as a variant: the forms that are variants of it are named.
// Where the stroke data counts strokes otherwise than Unihan, one line says which follows which
// way of writing; the example words are the common ones, the vulgar last.
TEST_F(GeneratedDataTest, ExplanationEntriesNameVariantsExplainStrokeCountsAndRankWords) {
  const Text explanation = ReadWholeFile("veskzd.txt");
  auto entryOf = [&](const char* character) {
    const size_t start = explanation.find("\r\n" + Gbk(character) + "\r\n");
    return GbkToUtf8(explanation.substr(start, explanation.find("^", start) - start));
  };
  const std::string window = entryOf("窗");
  EXPECT_NE(window.find("\r\n异体：牎 牕 窓 窻\r\n"), std::string::npos) << window;
  EXPECT_EQ(window.find("variant of 窗"), std::string::npos) << window;
  EXPECT_NE(window.find("〔chuāng〕window"), std::string::npos) << window;

  // Counts each "variant of" followed by the entry's own heading and then "[", meaning an entry
  // that quotes itself.
  size_t selfQuoting = 0;
  for (size_t at = explanation.find(Gbk("variant of ")); at != Text::npos;
       at = explanation.find(Gbk("variant of "), at + 1)) {
    // Moves back to the nearest "^\r\n" before the match and skips its three bytes to land on the
    // heading line of the entry that holds the match.
    const size_t heading = explanation.rfind("^\r\n", at) + 3;
    const Text character = explanation.substr(heading, explanation.find("\r\n", heading) - heading);
    const size_t named = at + std::string("variant of ").size();
    if (explanation.compare(named, character.size(), character) == 0 &&
        explanation.compare(named + character.size(), 1, "[") == 0) {
      ++selfQuoting;
    }
  }
  EXPECT_EQ(selfQuoting, 0u);

  const std::string village = entryOf("莊");
  // 莊 has 10 strokes in its record but 11 in its stroke order, so its entry must explain the
  // difference. 好, whose counts agree, must have no such line.
  EXPECT_NE(village.find("笔划：10"), std::string::npos);
  EXPECT_NE(village.find("\r\n笔顺：11 笔"), std::string::npos);
  EXPECT_NE(village.find("\r\n笔划说明：笔划 10 按艹三笔计；笔顺依所据字形，艹作四笔（十十），共 11 笔\r\n"),
            std::string::npos)
      << village;
  EXPECT_EQ(entryOf("好").find("笔划说明"), std::string::npos);

  const std::string you = entryOf("你");
  const size_t words = you.find("常用词语：");
  ASSERT_NE(words, std::string::npos);
  // Among the 常用词语 words, 你们 must come before 你好, and 你妈 must not appear anywhere in the entry.
  EXPECT_LT(you.find("你们", words), you.find("你好", words)) << you;
  EXPECT_EQ(you.find("你妈"), std::string::npos) << you;
}
