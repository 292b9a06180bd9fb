// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/help_texts.h"

#include "datagen/datagen_error.h"
#include "datagen/sources/source_files.h"
#include "platform/gbk.h"

Text HelpText(const std::filesystem::path& utf8File) {
  std::string utf8 = ReadPlainFile(utf8File);
  std::string crLf;
  // Every CR is dropped and one is put before each LF, so LF and CR LF sources both end lines with
  // CR LF, and a lone CR is lost.
  for (char c : utf8) {
    if (c == '\r') continue;
    if (c == '\n') crLf += '\r';
    crLf += c;
  }
  std::optional<Text> gbk = Utf8ToGbk(crLf);
  // An empty file fails just as a failed conversion does.
  if (!gbk || gbk->empty()) {
    throw DatagenError("help text " + utf8File.string() + ": empty, or not GBK-writable UTF-8");
  }
  return *gbk;
}
