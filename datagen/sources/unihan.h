// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unihan: the fields of Unicode's character database that the dictionary is built from, by
// code point. The other fields of the files are skipped.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct UnihanEntry {
  std::string mandarin;
  std::string xhc1983;
  std::string tghz2013;
  std::string hanyuPinyin;
  std::string totalStrokes;
  std::string rsUnicode;
  std::string traditionalVariant;
  std::string simplifiedVariant;
  std::string definition;
  std::string tgh;  // kTGH: "2013:581", the number in the 通用规范汉字表
};

class Unihan {
 public:
  // Takes the text of one Unihan_*.txt file; `fileName` names it in errors. A line that is
  // neither a comment nor "U+code<TAB>field<TAB>value" fails with its number.
  void AddFile(std::string_view text, const std::string& fileName);

  const UnihanEntry* Find(char32_t codePoint) const;

 private:
  std::unordered_map<char32_t, UnihanEntry> entries_;
};

// The code points listed in a field such as "U+767C U+9AEE" (kTraditionalVariant); anything else
// in the value, such as a "<source" suffix, is skipped.
std::u32string ParseCodePointList(std::string_view value);
