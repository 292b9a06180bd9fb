// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/export_formats.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kCsvHeader[] = "character,pinyin,strokes,radical,codepoint,meaning";

std::string CsvField(const std::string& field) {
  // A field with no comma, quote, CR or LF goes out bare.
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    // Quotes are doubled inside the quoted field: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A card's field cannot hold the tabs and line ends that part the fields and the cards.
std::string TsvField(std::string field) {
  std::replace_if(
      field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return field;
}

std::string CardBack(const CharacterCard& card) {
  if (card.meaning.empty()) return card.pinyin;
  if (card.pinyin.empty()) return card.meaning;
  // With both, reading and meaning are parted by a dash; with one empty, the other stands alone.
  return card.pinyin + " — " + card.meaning;
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(const std::filesystem::path& file) {
  // extension() keeps the dot, and lower-casing lets "LIST.CSV" match ".csv".
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".csv") return ExportFormat::kCsv;
  if (extension == ".tsv") return ExportFormat::kTsv;
  if (extension == ".txt") return ExportFormat::kText;
  return std::nullopt;
}

bool NeedsFacts(ExportFormat format) {
  return format != ExportFormat::kText;
}

std::string ExportText(std::span<const CharacterCard> cards, ExportFormat format) {
  std::string text;
  // The header is written once, even for no cards, with the same CR LF as the rows.
  if (format == ExportFormat::kCsv) text += std::string(kCsvHeader) + "\r\n";
  for (const CharacterCard& card : cards) {
    switch (format) {
      case ExportFormat::kCsv:
        // Five fields each take a trailing comma and the meaning ends the row, giving the header's
        // six columns.
        for (const std::string* field :
             {&card.character, &card.pinyin, &card.strokes, &card.radical, &card.codePoint}) {
          text += CsvField(*field) + ",";
        }
        text += CsvField(card.meaning) + "\r\n";
        break;
      case ExportFormat::kTsv:
        // Three columns per line: front, back and the tag.
        text += TsvField(card.character) + "\t" + TsvField(CardBack(card)) + "\t" + kCardTag + "\n";
        break;
      case ExportFormat::kText:
        // Written bare: the text format neither quotes nor replaces anything.
        text += card.character + "\n";
        break;
    }
  }
  return text;
}
