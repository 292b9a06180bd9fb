// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The find box: what the user types or pastes is looked up by the first rule that fits it.
// Chinese characters list their records and show the first one's details, whatever else stands
// among them; otherwise symbols show their codes, and a pinyin, a stroke count or a code is
// looked up as the index views and the code tables would find it.
#include "form/form1.h"
#include "form/view_keys.h"
#include "lookup/look_up_query.h"
#include "platform/conversions.h"
#include "platform/gbk.h"
#include "platform/translation.h"

namespace {


// Where a record of the character begins: the character is field 1, alone.
Text RecordStart(const Text& character) {
  return character + ",";
}

// Field 3 of a record as a number, or 0 when it holds none.
int StrokeCountOf(std::string_view record) {
  const size_t pinyin = record.find(',');
  const size_t strokes = record.find(',', pinyin == std::string_view::npos ? pinyin : pinyin + 1);
  if (strokes == std::string_view::npos) return 0;
  int count = 0;
  for (size_t i = strokes + 1; i < record.size() && record[i] >= '0' && record[i] <= '9'; ++i) {
    count = std::min(count * 10 + (record[i] - '0'), 1'000'000);
  }
  return count;
}

}  // namespace

void TForm1::LookUp(const Text& query) {
  const Action action(*this);
  skippedByLookUp_.clear();
  const Text text = TrimBlanks(query);
  if (text.empty()) return;
  // Chinese characters are looked up whatever else the query holds; only a query without any is
  // read as symbols, a pinyin, a stroke count or a code.
  CharactersOfText split = SplitCharacters(text);
  if (split.characters.empty()) {
    if (LookUpWithoutCharacters(text)) return;
  } else if (LookUpCharacters(split.characters)) {
    skippedByLookUp_ = std::move(split.others);
    return;
  }
  dialogs_.ShowMessage(WithArgs(Tr("TForm1", "没有查到\"%1\"的汉字或符号"), {text}));
}

bool TForm1::LookUpWithoutCharacters(const Text& text) {
  if (LookUpCharacters(DistinctCharacters(text))) return true;
  if (const std::optional<PinyinQuery> pinyin = ParsePinyinQuery(text)) {
    if (LookUpPinyin(*pinyin)) return true;
  }
  if (const std::optional<int> strokes = ParseWholeNumber(text)) {
    if (LookUpStrokeCount(*strokes)) return true;
  }
  const std::optional<Text> character = CharacterOfCode(text);
  return character && LookUpCharacters({*character});
}

// The records of the characters in the order typed, and the details of the first character that
// has a record or is a symbol, as a double-click on it shows them.
bool TForm1::LookUpCharacters(const std::vector<Text>& characters) {
  const Text* shown = nullptr;
  std::vector<Text> recordStarts;
  for (const Text& character : characters) {
    const Text start = RecordStart(character);
    const bool hasRecord = FirstRecordHolding(start, true, 2) < ListBox0.Count();
    if (hasRecord) recordStarts.push_back(start);
    if (!shown && (hasRecord || IsSymbol(character))) shown = &character;
  }
  if (!shown) return false;
  if (!recordStarts.empty()) ListRecordsHolding(recordStarts, true, {});
  Label2.SetCaption({});
  Label3.SetCaption({});
  ShowCharInfo(*shown);
  ShowExplanation(*shown);
  if (IsSymbol(*shown) && FirstRecordHolding(RecordStart(*shown), true, 2) == ListBox0.Count()) {
    ShowSymbolCode(*shown);
  }
  return true;
}

// A toned syllable lists as a double-click on it in the pinyin index does; a syllable without a
// tone lists every reading, first tone first and the neutral tone last.
bool TForm1::LookUpPinyin(const PinyinQuery& pinyin) {
  std::vector<Text> readings;
  for (int tone = 1; tone <= 5; ++tone) {
    if (pinyin.toned && tone != pinyin.syllable.tone) continue;
    bool rewritten = false;
    readings.push_back(SyllableToGbk({pinyin.syllable.letters, tone}, rewritten));
  }
  std::vector<Text> patterns;
  for (const Text& reading : readings) {
    const Text pattern = "," + reading + ",";
    if (FirstRecordHolding(pattern, false, 2) < ListBox0.Count()) patterns.push_back(pattern);
  }
  if (patterns.empty()) return false;
  if (pinyin.toned) {
    ListIndexValue(readings.front(), kPinyin);
  } else {
    bool rewritten = false;
    ListRecordsHolding(patterns, false, SyllableToGbk({pinyin.syllable.letters, 5}, rewritten));
  }
  return true;
}

// A stroke count from 1 to the largest in the database lists as a double-click on it in the
// stroke-count index does. Only a count that no record holds needs the largest one.
bool TForm1::LookUpStrokeCount(int strokes) {
  if (strokes < 1) return false;
  const Text value = IntToStr(strokes);
  if (FirstRecordHolding("," + value + ",", false, 2) == ListBox0.Count()) {
    int largest = 0;
    for (int i = 2; i < ListBox0.Count(); ++i) {
      largest = std::max(largest, StrokeCountOf(ListBox0[i]));
    }
    if (strokes > largest) return false;
  }
  ListIndexValue(value, kStrokes);
  return true;
}
