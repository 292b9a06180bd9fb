// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation.h"

#include "platform/gbk.h"

namespace {

// Holds an empty function until SetTranslator stores one; Tr tests for that.
Translator& CurrentTranslator() {
  static Translator translator;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) { CurrentTranslator() = std::move(translator); }

Text Tr(const char* context, const char* source) {
  const Translator& translator = CurrentTranslator();
  // A translator's UTF-8 result is recoded with replacement; without a translator, the Chinese
  // source is recoded by Gbk.
  return translator ? Utf8ToGbkReplacing(translator(context, source)) : Gbk(source);
}

Text WithArgs(const Text& text, std::initializer_list<Text> values) {
  Text out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Takes one digit only: with two values "%3" stays as written, and "%12" gives the first value
    // followed by "2".
    const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                        text[i + 1] <= '9' &&
                        static_cast<size_t>(text[i + 1] - '0') <= values.size();
    if (!marker) {
      out += text[i];
      continue;
    }
    out += *(values.begin() + (text[i + 1] - '1'));
    ++i;
  }
  return out;
}
