// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/radical_index.h"

#include <map>
#include <unordered_set>

#include "datagen/datagen_error.h"
#include "datagen/model/radical_forms.h"
#include "datagen/writers/typed_table.h"
#include "platform/conversions.h"
#include "platform/gbk.h"
#include "platform/utf8.h"

Text RadicalIndexText(const std::vector<CharacterEntry>& characters, const CjkRadicals& radicals,
                      const Unihan& unihan) {
  // These are the radicals the records use; any form outside this set is left out of the index.
  std::unordered_set<char32_t> shown;
  for (const CharacterEntry& character : characters)
    shown.insert(character.radical);

  std::map<int, std::vector<Text>> rowsByStrokes;
  std::unordered_set<char32_t> placed;
  // Radicals are visited by Kangxi number, so within a stroke-count row they keep that order.
  for (int number = 1; number <= CjkRadicals::kRadicalCount; ++number) {
    // The radicals table is expected to have an ideograph for every number from 1 to
    // kRadicalCount.
    char32_t radical = *radicals.Ideograph(std::to_string(number));
    const UnihanEntry* entry = unihan.Find(radical);
    // A radical missing from Unihan and one whose stroke count reads 0 both end in the same
    // failure.
    int strokes = entry == nullptr ? 0 : FirstStrokeCount(entry->totalStrokes);
    if (strokes == 0) {
      throw DatagenError("radical index: Unihan gives no stroke count for radical " +
                         std::to_string(number) + ", " + DescribeChar(radical));
    }
    for (char32_t form : FormsOfRadical(number, radicals)) {
      // Because of placed, a form shared by two radicals is listed only under the lower number.
      if (shown.contains(form) && placed.insert(form).second) {
        rowsByStrokes[strokes].push_back(*CharToGbk(form));
      }
    }
  }

  TypedTable table;
  size_t columns = 0;
  // The longest row sets the column count, and TypedTableText pads the shorter rows.
  for (const auto& [strokes, row] : rowsByStrokes)
    columns = std::max(columns, row.size());
  for (size_t column = 1; column <= columns; ++column) {
    table.descriptors.push_back("C2");
    table.titles.push_back(IntToStr(static_cast<long long>(column)));
  }
  int highest = rowsByStrokes.empty() ? 0 : rowsByStrokes.rbegin()->first;
  // Rows run from 1 to the highest count, with an empty row for each count no radical has, so row
  // n holds the n-stroke radicals. Example: counts 1, 2 and 4 give a blank third row.
  for (int strokes = 1; strokes <= highest; ++strokes) {
    auto it = rowsByStrokes.find(strokes);
    table.rows.push_back(it == rowsByStrokes.end() ? std::vector<Text>() : it->second);
  }
  return TypedTableText(table);
}
