// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/explanation_file.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <string_view>

#include "datagen/model/character_facts.h"
#include "datagen/model/example_words.h"
#include "datagen/writers/variant_table.h"
#include "platform/conversions.h"
#include "platform/gbk.h"
#include "platform/utf8.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
// The file is read from its start on every request, so it is kept small: common characters get
// more example words than rare ones, and glosses are cut to their first senses.
constexpr size_t kWordsForLevel1 = 6;
constexpr size_t kWordsForLevel2 = 4;
constexpr size_t kWordsForOthers = 2;
constexpr size_t kSensesPerReading = 6;
constexpr size_t kSensesPerWord = 2;
// A further sense is added only while the line stays within this many bytes.
constexpr size_t kReadingGlossBytes = 200;
constexpr size_t kWordGlossBytes = 60;

// The glosses GBK can write, joined by "; ": the first one, and more up to `limit` of them while
// the text stays within `maxBytes`.
Text JoinGlosses(const std::vector<std::string>& glosses, size_t limit, size_t maxBytes,
                 Coverage& coverage) {
  Text joined;
  size_t taken = 0;
  for (const std::string& gloss : glosses) {
    if (taken == limit) break;
    std::optional<Text> gbk = Utf8ToGbk(gloss);
    if (!gbk) {
      ++coverage.glossesSkipped;
      continue;
    }
    if (!joined.empty() && joined.size() + 2 + gbk->size() > maxBytes) break;
    if (!joined.empty()) joined += "; ";
    joined += *gbk;
    ++taken;
  }
  return joined;
}

Text Attribution(const Cedict& cedict) {
  Text date = cedict.date.empty() ? Text() : Gbk("（版本日期 ") + cedict.date + Gbk("）");
  return Gbk("本文件的英文释义和常用词语取自 CC-CEDICT 汉英词典") + date + Gbk("，由 MDBG 发布，") +
         kLineEnd +
         Gbk("按 Creative Commons Attribution-ShareAlike 4.0 International（CC BY-SA "
             "4.0）许可使用：") +
         kLineEnd + "https://creativecommons.org/licenses/by-sa/4.0/" + kLineEnd +
         Gbk("本文件以同一许可（CC BY-SA "
             "4.0）发布。读音、笔划、部首、繁简对照、规范字级别和英文字义"
             "取自 Unicode 的 Unihan 数据库，字元取自 cjk-decomp 部件数据，笔顺的笔数取自 "
             "hanzi-writer-data（源自 Make Me a Hanzi，按 Arphic Public License 使用），"
             "常用词语按 jieba 分词词典（MIT 许可）的词频排列。") +
         kLineEnd + kLineEnd;
}

const char* const kLevelNames[] = {"一级", "二级", "三级"};

// "variant of 窗[chuang1]", "old variant of 牀|床[chuang2]": a word or two, "variant of", the
// character alone or as "traditional|simplified", and its reading in brackets.
struct VariantReference {
  std::string_view first;
  std::string_view second;  // empty when the character stands alone
  size_t end;               // just past the reference in the gloss
  bool names(std::string_view character) const { return first == character || second == character; }
};

std::optional<VariantReference> ReadVariantReference(std::string_view gloss, size_t at) {
  static constexpr std::string_view kVariantOf = "variant of ";
  size_t words = 0;
  while (!gloss.substr(at).starts_with(kVariantOf)) {
    size_t letters = at;
    while (letters < gloss.size() && std::isalpha(static_cast<unsigned char>(gloss[letters]))) {
      ++letters;
    }
    if (letters == at || letters >= gloss.size() || gloss[letters] != ' ' || ++words > 2) {
      return std::nullopt;
    }
    at = letters + 1;
  }
  at += kVariantOf.size();
  auto name = [&]() {
    const size_t start = at;
    while (at < gloss.size() &&
           std::string_view("[]|() ").find(gloss[at]) == std::string_view::npos) {
      ++at;
    }
    return gloss.substr(start, at - start);
  };
  VariantReference reference{name(), {}, 0};
  if (reference.first.empty()) return std::nullopt;
  if (at < gloss.size() && gloss[at] == '|') {
    ++at;
    reference.second = name();
  }
  if (at < gloss.size() && gloss[at] == '[') {
    const size_t close = gloss.find(']', at);
    if (close == std::string_view::npos) return std::nullopt;
    at = close + 1;
  }
  reference.end = at;
  return reference;
}

// Whether a GBK text holds the character, read character by character, so that the trail byte
// of one and the lead byte of the next never make a third.
bool HoldsCharacter(const Text& text, const Text& character) {
  for (size_t i = 0; i < text.size(); i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1) {
    if (text.compare(i, character.size(), character) == 0) return true;
  }
  return false;
}
const char32_t kGrassRadical = U'艹';

// Where Unihan's stroke count and the stroke data's differ, which follows which way of writing.
// Most are traditional forms whose glyph in the stroke data writes 艹 in four strokes (十十),
// where the count of Unihan takes it as three.
Text StrokeCountNote(const CharacterEntry& character, int written) {
  const bool grass = character.radical == kGrassRadical ||
                     std::find(character.components.begin(), character.components.end(),
                               kGrassRadical) != character.components.end();
  if (grass && written == character.strokes + 1) {
    return Gbk("笔划说明：笔划 ") + IntToStr(character.strokes) +
           Gbk(" 按艹三笔计；笔顺依所据字形，艹作四笔（十十），共 ") + IntToStr(written) + Gbk(" 笔");
  }
  return Gbk("笔划说明：笔划 ") + IntToStr(character.strokes) + Gbk(" 取自 Unihan；笔顺依所据字形，共 ") +
         IntToStr(written) + Gbk(" 笔");
}

// "U+597D  机内码 BAC3  区位码 2635", the qu-wei code for GB2312 characters only.
Text CodeLine(const CharacterEntry& character) {
  const uint16_t code = GbkCode(character.gbk);
  char codePoint[16];
  char internalCode[8];
  std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character.codePoint));
  std::snprintf(internalCode, sizeof internalCode, "%04X", code);
  Text line = codePoint + ("  " + Gbk("机内码 ")) + internalCode;
  if (const int quwei = QuweiCode(code)) line += "  " + Gbk("区位码 ") + IntToStr(quwei);
  return line;
}

void AppendEntry(Text& out, const CharacterEntry& character, const UnihanEntry& unihan,
                 const StrokesByCode& strokes, const ExampleWords& examples, Coverage& coverage) {
  out += character.gbk + kLineEnd;

  Text readings;
  for (const Reading& reading : character.readings) {
    if (!readings.empty()) readings += "  ";
    readings += reading.value;
  }
  out += Gbk("读音：") + readings + kLineEnd;
  Text radical = Gbk("部首：") + *CharToGbk(character.radical);
  if (std::optional<int> outside = StrokesOutsideRadical(unihan.rsUnicode)) {
    radical += Gbk("    部首外笔划：") + IntToStr(*outside);
  }
  out += radical + Gbk("    笔划：") + IntToStr(character.strokes) + kLineEnd;
  if (auto found = strokes.find(GbkCode(character.gbk)); found != strokes.end()) {
    const int written = static_cast<int>(found->second.strokes.size());
    out += Gbk("笔顺：") + IntToStr(written) + Gbk(" 笔（双击大字或按 Ctrl+B 可看）") + kLineEnd;
    if (written != character.strokes) {
      out += StrokeCountNote(character, written) + kLineEnd;
      ++coverage.strokeCountsDiffering;
    }
  }
  out += Gbk("编码：") + CodeLine(character) + kLineEnd;
  if (const int level = StandardLevel(unihan.tgh)) {
    out += Gbk("规范字：") + Gbk(kLevelNames[level - 1]) + kLineEnd;
  }
  if (!character.components.empty()) {
    Text components;
    for (char32_t component : character.components) {
      if (!components.empty()) components += ' ';
      components += *CharToGbk(component);
    }
    out += Gbk("字元：") + components + kLineEnd;
  }
  Text traditional = VariantForms(character.codePoint, unihan.traditionalVariant);
  if (!traditional.empty()) out += Gbk("繁体：") + traditional + kLineEnd;
  Text simplified = VariantForms(character.codePoint, unihan.simplifiedVariant);
  if (!simplified.empty()) out += Gbk("简体：") + simplified + kLineEnd;

  // Dictionary lines of a variant form whose simplified form is this character say no more than
  // "variant of" it: the entry names those forms instead of quoting itself.
  Text variants;
  std::vector<std::pair<const CedictEntry*, std::vector<std::string>>> senses;
  for (const CedictEntry* entry : examples.SingleCharacterEntries(character.codePoint)) {
    std::vector<std::string> glosses;
    bool variant = false;
    for (const std::string& gloss : entry->glosses) {
      const std::optional<std::string> rest = WithoutVariantOf(gloss, character.codePoint);
      variant |= rest.has_value();
      if (!rest || !rest->empty()) glosses.push_back(rest.value_or(gloss));
    }
    const char32_t form = entry->traditional[0] != character.codePoint ? entry->traditional[0]
                                                                       : entry->simplified[0];
    if (variant && form != character.codePoint) {
      // A form shown as the traditional or simplified one already is not repeated.
      const std::optional<Text> gbk = CharToGbk(form);
      const bool shown = gbk && (HoldsCharacter(variants, *gbk) ||
                                 HoldsCharacter(traditional, *gbk) ||
                                 HoldsCharacter(simplified, *gbk));
      if (gbk && !shown) variants += (variants.empty() ? "" : " ") + *gbk;
    }
    senses.emplace_back(entry, std::move(glosses));
  }
  if (!variants.empty()) out += Gbk("异体：") + variants + kLineEnd;

  std::optional<Text> definition = Utf8ToGbk(unihan.definition);
  if (!unihan.definition.empty() && !definition) ++coverage.glossesSkipped;
  if (definition && !definition->empty()) out += Gbk("字义：") + *definition + kLineEnd;
  for (const auto& [entry, kept] : senses) {
    Text glosses = JoinGlosses(kept, kSensesPerReading, kReadingGlossBytes, coverage);
    Text pinyin = EntryPinyin(*entry);
    if (glosses.empty() || pinyin.empty()) continue;
    out += Gbk("〔") + pinyin + Gbk("〕") + glosses + kLineEnd;
  }

  size_t limit = character.gb2312Level == 1   ? kWordsForLevel1
                 : character.gb2312Level == 2 ? kWordsForLevel2
                                              : kWordsForOthers;
  std::vector<ExampleWord> words = examples.For(character.codePoint, limit);
  if (!words.empty()) {
    out += Gbk("常用词语：") + kLineEnd;
    for (const ExampleWord& word : words) {
      out += word.word + "  " + word.pinyin + "  " + (word.vulgar ? Gbk("〔粗俗〕") : Text()) +
             JoinGlosses(word.entry->glosses, kSensesPerWord, kWordGlossBytes, coverage) + kLineEnd;
    }
  }
  out += "^";
  out += kLineEnd;
}

}  // namespace

std::optional<std::string> WithoutVariantOf(const std::string& gloss, char32_t character) {
  const std::string self = EncodeUtf8(character);
  std::string rest;
  size_t from = 0;
  bool said = false;
  // At the start, whole or followed by more of the gloss ...
  if (const std::optional<VariantReference> whole = ReadVariantReference(gloss, 0)) {
    if (whole->names(self)) {
      size_t end = whole->end;
      if (end < gloss.size() && gloss[end] == ',') ++end;
      if (end == gloss.size()) return "";
      if (gloss[end] == ' ') return gloss.substr(end + 1);
    }
  }
  // ... or in brackets within it.
  for (size_t open = gloss.find('('); open != std::string::npos; open = gloss.find('(', open + 1)) {
    const std::optional<VariantReference> reference = ReadVariantReference(gloss, open + 1);
    if (!reference || reference->end >= gloss.size() || gloss[reference->end] != ')' ||
        !reference->names(self)) {
      continue;
    }
    const size_t start = open > 0 && gloss[open - 1] == ' ' ? open - 1 : open;
    rest.append(gloss, from, start - from);
    from = reference->end + 1;
    said = true;
  }
  if (!said) return std::nullopt;
  rest.append(gloss, from);
  return rest;
}

Text ExplanationText(const std::vector<CharacterEntry>& characters, const Unihan& unihan,
                     const Cedict& cedict, const WordFrequencies& frequencies,
                     const StrokesByCode& strokes, Coverage& coverage) {
  ExampleWords examples(cedict, frequencies);
  Text out = Attribution(cedict);
  for (const CharacterEntry& character : characters) {
    AppendEntry(out, character, *unihan.Find(character.codePoint), strokes, examples, coverage);
    ++coverage.explanationEntries;
  }
  return out;
}
