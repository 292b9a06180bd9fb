// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Listing the characters that hold a value, and the search for the characters that hold every
// collected component. Both scan the whole database in file order and list in a typed table
// whose two header rows are the database's own.
#include <algorithm>
#include <array>

#include "form/form1.h"
#include "form/view_keys.h"
#include "platform/conversions.h"
#include "platform/gbk.h"
#include "platform/translation.h"
#include "tables/text_helpers.h"

namespace {

// Every database line has five fields: character, pinyin, strokes, radical, components. They are
// views of the database's lines, which stay put while a listing reads them.
constexpr int kFieldCount = 5;
using Fields = std::array<std::string_view, kFieldCount>;

constexpr int kComponentsColumn = 5;

struct ListingOfIndex {
  const Text& key;
  int hiddenColumn;  // the column that would repeat the listed value on every row
  const char* hint;
};

// The hints are translated where they are shown.
const ListingOfIndex kListings[] = {
    {kPinyin, 2,
     TrNoop("TForm1",
            "双击“笔划数”或“部首”列，则按“笔划数”或“部首”排序；双击选择的汉字，得到该汉字的解释。")},
    {kStrokes, 3,
     TrNoop("TForm1",
            "双击“拼音”或“部首”列，则按“拼音”或“部首”排序；双击选择的汉字，得到该汉字的解释。")},
    {kRadical, 4,
     TrNoop("TForm1",
            "双击“拼音”或“笔划数”列，则按“拼音”或“笔划数”排序；双击选择的汉字，得到该汉字的解释。")},
};

constexpr const char* kSearchHint =
    TrNoop("TForm1",
           "双击“拼音”或“笔划数”或“部首”列，则按“拼音”或“笔划数”或“部首”排序；双击选择的汉字，"
           "得到该汉字的解释。");

// Where a two-byte piece first occurs in fields 1, 4 and 5 as if they were joined into one text,
// or npos. Rather than joining them, it looks in each field and across each seam between two.
size_t FirstInJoinedFields(const Fields& fields, std::string_view piece) {
  size_t offset = 0;
  char last = 0;  // the last byte of the fields so far, when offset > 0
  for (int k : {0, 3, 4}) {
    const std::string_view field = fields[k];
    if (field.empty()) continue;
    if (offset > 0 && last == piece[0] && field[0] == piece[1]) return offset - 1;
    if (size_t at = field.find(piece); at != std::string_view::npos) return offset + at;
    last = field.back();
    offset += field.size();
  }
  return std::string_view::npos;
}

void SplitRecord(std::string_view line, std::span<std::string_view> fields) {
  int count = 0;
  SplitFields(line, ',', fields, count);
}

}  // namespace

void TForm1::StartListing() {
  StringGrid1.SetColCount(6);
  StringGrid1.SetRowCount(2);
  StringGrid1.SetDefaultColWidth(52);
  StringGrid1.SetColWidth(kComponentsColumn, 1);
}

// Both header lines are read in every case: a database that lacks one ends the listing with the
// list's index error. The find box lists only once a record is found, so it never meets one.
void TForm1::WriteListingHeaders(std::span<std::string_view> fields) {
  for (int headerRow = 0; headerRow < 2; ++headerRow) {
    SplitRecord(ListBox0[headerRow], fields);
    StringGrid1.SetCells(1, headerRow, fields);
  }
}

void TForm1::AddListingRow(std::span<const std::string_view> fields) {
  const int row = StringGrid1.RowCount();
  StringGrid1.SetRowCount(row + 1);
  StringGrid1.SetCells(1, row, fields);
  StringGrid1.SetCell(0, row, IntToStr(row - 1));
}

// The view key still names the index view the value comes from.
void TForm1::ListCharsByValue(const Text& value) {
  const Action action(*this);
  ListIndexValue(value, StringGrid1.Cell(0, 1));
}

void TForm1::ListIndexValue(const Text& value, const Text& indexKey) {
  // Either text may be a cell of the grid, which the listing overwrites.
  IndexValueListing built{value, indexKey};
  const Text pattern = "," + value + ",";
  StartListing();
  for (const ListingOfIndex& listing : kListings) {
    if (indexKey != listing.key) continue;
    StringGrid1.SetColWidth(listing.hiddenColumn, 1);
    Label1.SetCaption(Tr("TForm1", listing.hint));
  }

  Fields fields;
  WriteListingHeaders(fields);
  // The pattern lies on field boundaries: no field holds a comma, and a comma byte is never
  // part of a two-byte character. So it matches field 2, 3 or 4 as a whole, and only matching
  // lines are cut into fields.
  bool listed = false;
  for (int i = ListBox0.FirstContaining(pattern, 2); i < ListBox0.Count();
       i = ListBox0.FirstContaining(pattern, i + 1)) {
    SplitRecord(ListBox0[i], fields);
    AddListingRow(fields);
    listed = true;
  }
  StringGrid1.SetCell(0, 1, value);
  if (listed) StringGrid1.SetFixedRows(2);
  NoteView(std::move(built));
}

int TForm1::FirstRecordHolding(const Text& sought, bool atLineStart, int first) const {
  int i = ListBox0.FirstContaining(sought, std::max(first, 2));
  while (atLineStart && i < ListBox0.Count() && !ListBox0[i].starts_with(sought)) {
    i = ListBox0.FirstContaining(sought, i + 1);
  }
  return i;
}

void TForm1::ListRecordsHolding(const std::vector<Text>& sought, bool atLineStart,
                                const Text& viewKey) {
  StartListing();
  Fields fields;
  WriteListingHeaders(fields);
  for (const Text& text : sought) {
    for (int i = FirstRecordHolding(text, atLineStart, 2); i < ListBox0.Count();
         i = FirstRecordHolding(text, atLineStart, i + 1)) {
      SplitRecord(ListBox0[i], fields);
      AddListingRow(fields);
    }
  }
  StringGrid1.SetCell(0, 1, viewKey);
  StringGrid1.SetFixedRows(2);
  Label1.SetCaption(Tr("TForm1", kSearchHint));
  NoteView(RecordsListing{sought, atLineStart, viewKey});
}

void TForm1::FindCharsByComponents(const Text& text) {
  const Action action(*this);
  if (Edit1.GetText().empty()) return;
  SearchComponents(text);
}

void TForm1::SearchComponents(const Text& text) {
  ComponentListing built{text};
  // Two bytes a piece, wherever characters begin; a last odd byte belongs to no piece.
  std::vector<Text> pieces;
  for (size_t k = 0; k + 1 < text.size(); k += 2) pieces.push_back(text.substr(k, 2));

  StartListing();
  StringGrid1.SetCell(0, 1, {});
  Fields fields;
  WriteListingHeaders(fields);

  // A piece counts only where it first occurs at the start of a character of the character,
  // radical and components joined, that is at an even offset.
  bool listed = false;
  for (int i = 2; i < ListBox0.Count(); ++i) {
    SplitRecord(ListBox0[i], fields);
    bool qualifies = true;
    for (const Text& piece : pieces) {
      size_t position = FirstInJoinedFields(fields, piece);
      if (position == Text::npos || position % 2 != 0) {
        qualifies = false;
        break;
      }
    }
    if (!qualifies) continue;
    AddListingRow(fields);
    listed = true;
  }
  if (listed) {
    StringGrid1.SetFixedRows(2);
    NoteView(std::move(built));
    return;
  }
  BitBtn5Click();
  dialogs_.ShowMessage(WithArgs(Tr("TForm1", "没有含\"%1\"这些字元的汉字"), {text}));
}

std::optional<int> TForm1::ListingSize() const {
  const Grid& grid = StringGrid1;
  // A listing has the database's title row from column 1 on, and its view key is the value
  // listed or empty: never the key of a code table or index view, which may have the same titles.
  if (grid.ColCount() != 6 || grid.Cell(1, 1) != kCharacter) return std::nullopt;
  for (const Text* key : {&kQuweiKey, &kInternalCodeKey, &kSymbolKey, &kPinyin, &kStrokes,
                          &kRadical, &kComponent, &kHardToFindKey}) {
    if (grid.Cell(0, 1) == *key) return std::nullopt;
  }
  return grid.RowCount() - 2;
}

void TForm1::Edit1DblClick() {
  const Action action(*this);
  FindCharsByComponents(Edit1.GetText());
  Label1.SetCaption(Tr("TForm1", kSearchHint));
}

void TForm1::Edit1Change() {
  Label6.SetCaption(Edit1.GetText().empty() ? Text()
                                            : Tr("TForm1", "双击字元输入框，得到含这些字元的全部汉字"));
}
