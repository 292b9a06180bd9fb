// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites written out for other programs, in the format the file's extension names:
// - .csv, a table for a spreadsheet: a header row, then one row a character with its pinyin,
//   stroke count, radical, code point and a short meaning (RFC 4180: commas, quotes where a field
//   needs them, CR LF line ends);
// - .tsv, cards for a flash-card program's import: no header, one card a line, tab-separated: the
//   character on the front, its readings and meaning on the back, and a tags column;
// - .txt, the characters alone, one a line.
// All UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

// What is known of a character, in UTF-8.
struct CharacterCard {
  std::string character;
  std::string pinyin;  // tone-marked readings, separated by ", "
  std::string strokes;
  std::string radical;
  std::string codePoint;  // "U+597D"
  std::string meaning;    // short, or empty
};

enum class ExportFormat { kCsv, kTsv, kText };

// The format the file's extension names, whatever its case; nothing for another extension.
std::optional<ExportFormat> ExportFormatOf(const std::filesystem::path& file);

// Whether the format needs more of a character than the character itself.
bool NeedsFacts(ExportFormat format);

std::string ExportText(std::span<const CharacterCard> cards, ExportFormat format);

// The tag every card exported for a flash-card program carries.
inline constexpr char kCardTag[] = "veskora";
