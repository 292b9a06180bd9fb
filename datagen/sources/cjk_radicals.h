// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CJKRadicals.txt: the ideograph that stands for each of the 214 Kangxi radicals, and for the
// simplified forms of some of them (written with an apostrophe after the number, "149'").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class CjkRadicals {
 public:
  // Fails with the line's number on a line that is neither a comment nor "number; radical;
  // ideograph", and when the 214 radicals are not all there.
  CjkRadicals(std::string_view text, const std::string& fileName);

  // The ideograph for a kRSUnicode radical such as "85" or "149'". A mark this file does not
  // list ("120''") falls back to the fewer apostrophes it does.
  std::optional<char32_t> Ideograph(std::string radicalKey) const;

  static constexpr int kRadicalCount = 214;

 private:
  std::map<std::string, char32_t, std::less<>> ideographs_;
};

// The Kangxi number of a kRSUnicode radical ("149'" gives 149), or 0 when it is none.
int RadicalNumber(std::string_view radicalKey);
