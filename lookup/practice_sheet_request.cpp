// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a practice sheet prints of each character asked for: its readings from the character
// database, a short meaning from the explanation file and its strokes from the stroke file. Each
// file is read once for the whole sheet, however many characters it has.
#include <algorithm>
#include <map>
#include <set>

#include "form/form1.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/text_file.h"
#include "strokes/stroke_file.h"
#include "strokes/stroke_file_format.h"

namespace {

const Text kExplanationFile = "veskzd.txt";
const Text kEntryEnd = "^";
const Text kDefinitionLabel = Gbk("字义：");
const Text kGlossOpening = Gbk("〔");
const Text kGlossClosing = Gbk("〕");

// The two-byte characters of `text`, each once, in order.
std::vector<Text> CharactersOf(const Text& text) {
  std::vector<Text> characters;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 1 >= text.size() || !IsGbkLeadByte(text[i]) || !IsGbkTrailByte(text[i + 1])) continue;
    const Text character = text.substr(i++, 2);
    if (std::find(characters.begin(), characters.end(), character) == characters.end())
      characters.push_back(character);
  }
  return characters;
}

// Fills in the meaning of each character from its first entry in the explanation file: the
// entry's definition, else its first gloss.
void ReadMeanings(std::vector<SheetCharacter>& sheet) {
  if (!FileExists(kExplanationFile)) return;
  std::map<Text, SheetCharacter*, std::less<>> wanted;
  for (SheetCharacter& entry : sheet)
    wanted.emplace(entry.character, &entry);
  TextFile file(kExplanationFile);
  SheetCharacter* entry = nullptr;  // the one whose entry is being read
  bool defined = false;
  while (!file.Eof() && (entry || !wanted.empty())) {
    const std::string_view line = file.ReadLine();
    if (!entry) {
      auto it = wanted.find(line);
      if (it == wanted.end()) continue;
      entry = it->second;
      defined = false;
      wanted.erase(it);
    } else if (line == kEntryEnd) {
      entry = nullptr;
    } else if (line.starts_with(kDefinitionLabel) && !defined) {
      entry->meaning = line.substr(kDefinitionLabel.size());
      defined = true;
    } else if (line.starts_with(kGlossOpening) && entry->meaning.empty()) {
      const size_t closing = line.find(kGlossClosing);
      if (closing != std::string_view::npos)
        entry->meaning = line.substr(closing + kGlossClosing.size());
    }
  }
}

}  // namespace

std::vector<SheetCharacter> TForm1::PracticeSheetCharacters(const Text& text) const {
  const std::vector<Text> asked = CharactersOf(text);
  const std::set<std::string_view> wanted(asked.begin(), asked.end());
  // The readings of each character asked for that has a record, some of them maybe empty.
  std::map<Text, std::vector<std::string_view>, std::less<>> records;
  for (int record = 2; record < ListBox0.Count(); ++record) {
    const std::string_view line = ListBox0[record];
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) continue;
    const std::string_view character = line.substr(0, comma);
    if (!wanted.contains(character)) continue;
    records[Text(character)].push_back(
        line.substr(comma + 1, line.find(',', comma + 1) - comma - 1));
  }
  std::vector<SheetCharacter> sheet;
  for (const Text& character : asked) {
    const auto found = records.find(character);
    if (found == records.end()) continue;
    Text reading;
    for (std::string_view one : found->second) {
      if (one.empty()) continue;
      if (!reading.empty()) reading += ' ';
      reading += one;
    }
    sheet.push_back(
        {character, reading, {}, ReadCharacterStrokes(Text(kStrokeFileName), character)});
  }
  ReadMeanings(sheet);
  return sheet;
}
