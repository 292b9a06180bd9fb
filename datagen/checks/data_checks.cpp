// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/checks/data_checks.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "datagen/checks/stroke_file_checks.h"
#include "datagen/datagen_error.h"
#include "datagen/writers/typed_table.h"
#include "platform/gbk.h"

namespace {

// What LinesToGrid holds of one line of the variant table.
constexpr size_t kLinesToGridFields = 31;
// Caps the body lines of one explanation entry. CheckExplanation fails on the first line past the
// cap.
constexpr size_t kMaxBodyLines = 999;

// Every broken rule ends here. The message gives the file, the line counted from 1, the GBK
// character turned into UTF-8 when there is one, and the rule.
[[noreturn]] void Broken(const std::string& fileName, size_t lineIndex, const Text& character,
                         const std::string& rule) {
  std::string where = fileName + " line " + std::to_string(lineIndex + 1);
  if (!character.empty()) where += " (" + GbkToUtf8(character) + ")";
  throw DatagenError(where + ": " + rule);
}

// The lines of a text whose every line ends with CR LF; fails on a CR, LF, NUL or Ctrl-Z
// elsewhere, which the dictionary's readers would take for a line end or the end of the text.
std::vector<Text> SplitCrLfLines(const std::string& fileName, const Text& text) {
  std::vector<Text> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // A tail after the last CR LF fails. An empty tail passes, since the loop stops once start
    // reaches the size.
    if (end == Text::npos) Broken(fileName, lines.size(), "", "the last line has no CR LF");
    Text line = text.substr(start, end - start);
    if (line.find_first_of(std::string("\r\n\0\x1A", 4)) != Text::npos) {
      Broken(fileName, lines.size(), "", "a line holds CR, LF, NUL or Ctrl-Z");
    }
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return lines;
}

// Empty fields are kept, so a line with n commas always gives n + 1 fields and "a,," gives three.
// CheckTypedTable compares this count with the number of descriptors.
std::vector<Text> Fields(const Text& line) {
  std::vector<Text> fields;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == Text::npos ? Text::npos : comma - start));
    if (comma == Text::npos) return fields;
    start = comma + 1;
  }
}

bool IsOneCharacter(const Text& text) {
  return GbkToChar(text).has_value();
}

// Two-byte characters only, one after another.
bool IsCharacterRun(const Text& text) {
  if (text.size() % 2 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    if (!IsOneCharacter(text.substr(i, 2))) return false;
  }
  return true;
}

// Accepts one to three ASCII digits, so 0 to 999. An empty field or a sign fails.
bool IsDecimal(const Text& text) {
  return !text.empty() && text.size() <= 3 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A line that a reader could take for a heading: one character alone, of one byte or two.
bool IsSingleCharacterLine(const Text& line) {
  return line.size() == 1 || (line.size() == 2 && IsGbkLeadByte(line[0]));
}

// Holds the distinct values of each database column, which the index checks match cells against.
// Components are the two-byte pieces of field 5.
struct DatabaseValues {
  std::set<Text> characters, pinyins, strokes, radicals, components;
};

// Skips the first two lines, the descriptors and the titles. CheckDataFiles runs CheckDatabase
// first, so here every record has its five fields.
DatabaseValues ValuesOf(const Text& database) {
  DatabaseValues values;
  std::vector<Text> lines = SplitCrLfLines("veskjnm.mwt", database);
  for (size_t i = 2; i < lines.size(); ++i) {
    std::vector<Text> fields = Fields(lines[i]);
    values.characters.insert(fields[0]);
    values.pinyins.insert(fields[1]);
    values.strokes.insert(fields[2]);
    values.radicals.insert(fields[3]);
    // Field 5 is read two bytes at a time, and the k + 1 bound skips an odd trailing byte.
    for (size_t k = 0; k + 1 < fields[4].size(); k += 2) {
      values.components.insert(fields[4].substr(k, 2));
    }
  }
  return values;
}

// Every filled record cell of an index table holds a value that some record holds.
void CheckCellsAreValues(const std::string& fileName, const Text& table,
                         const std::set<Text>& values, const std::string& fieldName) {
  // Starts at line index 2. An empty cell passes, while a filled cell that matches no record's
  // value fails.
  std::vector<Text> lines = SplitCrLfLines(fileName, table);
  for (size_t i = 2; i < lines.size(); ++i) {
    for (const Text& cell : Fields(lines[i])) {
      if (!cell.empty() && !values.contains(cell)) {
        Broken(fileName, i, cell, "this cell is no " + fieldName + " of any record");
      }
    }
  }
}

void CheckComponentIndex(const Text& table, const DatabaseValues& values) {
  const std::string fileName = "veskzy.dhf";
  std::vector<Text> lines = SplitCrLfLines(fileName, table);
  // The second line must hold these GBK titles exactly. Each row then needs a component found in
  // some record's field 5, a known pinyin and a decimal stroke count.
  if (lines[1] != Gbk("字元,拼音,笔划数"))
    Broken(fileName, 1, "", "titles must be 字元,拼音,笔划数");
  if (Fields(lines[0])[2][0] != 'N') {
    Broken(fileName, 0, "", "the stroke column needs an N descriptor to sort as numbers");
  }
  std::set<Text> listed;
  for (size_t i = 2; i < lines.size(); ++i) {
    std::vector<Text> fields = Fields(lines[i]);
    if (!values.components.contains(fields[0])) {
      Broken(fileName, i, fields[0], "no record holds this component in field 5");
    }
    if (!values.pinyins.contains(fields[1])) Broken(fileName, i, fields[0], "unknown pinyin");
    if (!IsDecimal(fields[2])) Broken(fileName, i, fields[0], "stroke count is no number");
    listed.insert(fields[0]);
  }
  // The check also runs the other way: every component that any record lists needs its own row. A
  // failure here points one past the last line.
  for (const Text& component : values.components) {
    if (!listed.contains(component)) {
      Broken(fileName, lines.size(), component, "a component of the records is not listed");
    }
  }
}

void CheckVariantTable(const Text& table) {
  const std::string fileName = "veskjf.mwt";
  // The generic table rules run first, with the LinesToGrid column cap, so an "M" descriptor is
  // rejected here as well. Then column 1 of each row must be one character not used in any earlier
  // row, and column 2 a non-empty run of two-byte characters.
  CheckTypedTable(fileName, table, kLinesToGridFields);
  std::vector<Text> lines = SplitCrLfLines(fileName, table);
  if (lines.size() < 3) Broken(fileName, 2, "", "the variant table needs at least one row");
  std::set<Text> simplified;
  for (size_t i = 2; i < lines.size(); ++i) {
    std::vector<Text> fields = Fields(lines[i]);
    if (!IsOneCharacter(fields[0])) Broken(fileName, i, fields[0], "column 1 is not one character");
    if (!simplified.insert(fields[0]).second) {
      Broken(fileName, i, fields[0], "a simplified form may stand in one row only");
    }
    if (fields[1].empty() || !IsCharacterRun(fields[1])) {
      Broken(fileName, i, fields[0], "column 2 must be traditional forms run together");
    }
  }
}

}  // namespace

void CheckTypedTable(const std::string& fileName, const Text& table, size_t maxColumns) {
  std::vector<Text> lines = SplitCrLfLines(fileName, table);
  if (lines.size() < 3) Broken(fileName, lines.size(), "", "a table needs at least one record");
  std::vector<Text> descriptors = Fields(lines[0]);
  if (descriptors.size() > maxColumns) Broken(fileName, 0, "", "too many columns");
  for (const Text& descriptor : descriptors) {
    // The variant table goes through LinesToGrid, which reads an "M" width wrongly.
    bool convertible = IsConvertibleDescriptor(descriptor) &&
                       !(maxColumns == kLinesToGridFields && descriptor[0] == 'M');
    if (!convertible) Broken(fileName, 0, "", "descriptor '" + descriptor + "' does not convert");
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<Text> fields = Fields(lines[i]);
    if (fields.size() != descriptors.size()) {
      Broken(fileName, i, fields[0], "a line needs exactly one field per column");
    }
    // An all-empty record fails only as the last line. For example, in a table of five lines an
    // empty line index 4 fails, but an empty line index 3 passes.
    if (i >= 2 &&
        std::all_of(fields.begin(), fields.end(), [](const Text& f) { return f.empty(); }) &&
        i + 1 == lines.size()) {
      Broken(fileName, i, "", "the last record is empty");
    }
  }
}

// The database needs exactly five convertible descriptors, the third of them numeric, and fixed
// GBK titles. Each record is then checked field by field.
void CheckDatabase(const Text& database) {
  const std::string fileName = "veskjnm.mwt";
  std::vector<Text> lines = SplitCrLfLines(fileName, database);
  if (lines.size() < 3) Broken(fileName, lines.size(), "", "the database needs records");
  std::vector<Text> descriptors = Fields(lines[0]);
  if (descriptors.size() != 5) Broken(fileName, 0, "", "five descriptors");
  for (const Text& descriptor : descriptors) {
    if (!IsConvertibleDescriptor(descriptor))
      Broken(fileName, 0, "", "descriptor does not convert");
  }
  if (descriptors[2][0] != 'N') Broken(fileName, 0, "", "field 3 needs an N descriptor");
  if (lines[1] != Gbk("汉字,拼音,笔划数,部首,字元")) {
    Broken(fileName, 1, "", "titles must be 汉字,拼音,笔划数,部首,字元");
  }
  for (size_t i = 2; i < lines.size(); ++i) {
    std::vector<Text> fields = Fields(lines[i]);
    const Text& character = fields[0];
    if (fields.size() != 5) Broken(fileName, i, character, "a record has exactly five fields");
    if (!IsOneCharacter(character)) Broken(fileName, i, character, "field 1 is one character");
    if (fields[1].empty() || fields[1].find(' ') != Text::npos) {
      Broken(fileName, i, character, "field 2 is one pinyin");
    }
    if (!IsDecimal(fields[2])) Broken(fileName, i, character, "field 3 is a stroke count");
    if (!IsOneCharacter(fields[3])) Broken(fileName, i, character, "field 4 is one radical");
    if (!IsCharacterRun(fields[4])) {
      Broken(fileName, i, character, "field 5 holds two-byte characters only");
    }
    // Compares each two-byte slice of field 5 with field 1, so a record that lists its own
    // character among its components fails.
    for (size_t k = 0; k < fields[4].size(); k += 2) {
      if (fields[4].compare(k, 2, character) == 0) {
        Broken(fileName, i, character, "a character is not its own component");
      }
    }
  }
}

void CheckExplanation(const Text& explanation, const Text& database) {
  const std::string fileName = "veskzd.txt";
  std::set<Text> characters = ValuesOf(database).characters;
  std::vector<Text> lines = SplitCrLfLines(fileName, explanation);
  std::unordered_set<Text> headings;
  // Works as a small state machine. Outside an entry, only a single-character heading may start
  // one. Inside an entry, lines count as body until a line that is just "^" closes it.
  bool inEntry = false;
  bool seenEntry = false;
  Text heading;
  size_t bodyLines = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Text& line = lines[i];
    if (!inEntry) {
      // A "^" outside an entry always fails. The message says whether it came before the first
      // entry or after a closed one.
      if (line == "^") {
        Broken(fileName, i, heading,
               seenEntry ? "text after the entry's \"^\"" : "\"^\" before any entry");
      } else if (IsSingleCharacterLine(line)) {
        if (!characters.contains(line)) Broken(fileName, i, line, "heading of no record");
        if (!headings.insert(line).second) Broken(fileName, i, line, "a second entry");
        inEntry = seenEntry = true;
        heading = line;
        bodyLines = 0;
      } else if (seenEntry) {
        Broken(fileName, i, heading, "text after the entry's \"^\"");
      }
      continue;
    }
    if (line == "^") {
      inEntry = false;
      continue;
    }
    // A body line shaped like a heading fails, since a reader could take it for the start of a new
    // entry.
    if (IsSingleCharacterLine(line)) {
      Broken(fileName, i, heading, "a body line may not be a single character");
    }
    if (++bodyLines > kMaxBodyLines) Broken(fileName, i, heading, "more than 999 body lines");
  }
  // The text must end with its last entry closed and must hold at least one entry.
  if (inEntry) Broken(fileName, lines.size(), heading, "the last entry has no \"^\"");
  if (!seenEntry) Broken(fileName, 0, "", "no entry at all");
}

void CheckDataFiles(const DataFiles& files) {
  CheckDatabase(files.database);
  // ValuesOf relies on the five fields per record that CheckDatabase has just checked, so this
  // order matters.
  DatabaseValues values = ValuesOf(files.database);
  CheckVariantTable(files.variants);

  // SIZE_MAX lifts the column cap for the index tables. Only the variant table is limited.
  const size_t anyWidth = SIZE_MAX;
  CheckTypedTable("veskpy.dhf", files.pinyinIndex, anyWidth);
  CheckCellsAreValues("veskpy.dhf", files.pinyinIndex, values.pinyins, "pinyin");
  CheckTypedTable("veskbh.dhf", files.strokeIndex, anyWidth);
  CheckCellsAreValues("veskbh.dhf", files.strokeIndex, values.strokes, "stroke count");
  CheckTypedTable("veskbs.dhf", files.radicalIndex, anyWidth);
  CheckCellsAreValues("veskbs.dhf", files.radicalIndex, values.radicals, "radical");
  // Gathers every cell of every line, descriptor and title lines included, for the reverse check:
  // each radical a record uses must appear somewhere in the radical index.
  std::set<Text> indexedRadicals;
  for (const Text& line : SplitCrLfLines("veskbs.dhf", files.radicalIndex)) {
    for (const Text& cell : Fields(line))
      indexedRadicals.insert(cell);
  }
  for (const Text& radical : values.radicals) {
    if (!indexedRadicals.contains(radical)) {
      Broken("veskbs.dhf", 0, radical, "a radical of the records is missing from the index");
    }
  }
  CheckTypedTable("veskzy.dhf", files.componentIndex, anyWidth);
  CheckComponentIndex(files.componentIndex, values);
  CheckTypedTable("vesknj.dhf", files.hardToFind, anyWidth);
  CheckCellsAreValues("vesknj.dhf", files.hardToFind, values.characters, "character");

  // The help texts and the licence only need to be non-empty. The stroke and median files are
  // checked with the dictionary's own readers.
  CheckExplanation(files.explanation, files.database);
  if (files.help.empty() || files.helpWithoutExplanations.empty() || files.englishHelp.empty() ||
      files.englishHelpWithoutExplanations.empty()) {
    throw DatagenError("help texts: a help text is empty");
  }
  CheckStrokeFile(files.strokes);
  CheckMedianFile(files.medians);
  if (files.strokeLicence.empty()) throw DatagenError("the stroke data's licence text is empty");
}
