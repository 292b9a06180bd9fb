// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/small_dictionary.h"

#include "platform/gbk.h"
#include "support/stroke_file_bytes.h"
#include "tables/scrambled_file.h"

// Gbk turns the UTF-8 literal into GBK bytes. 好 has two records that differ only in reading, 丂 has
// an empty reading, and several records leave the last field empty.
Text SmallDatabaseText() {
  return Gbk(
      "C2,C8,N3,C2,C20\r\n"
      "汉字,拼音,笔划数,部首,字元\r\n"
      "好,hǎo,6,女,女子\r\n"
      "好,hào,6,女,女子\r\n"
      "妈,mā,6,女,女马\r\n"
      "吗,ma,6,口,口马\r\n"
      "马,mǎ,3,马,\r\n"
      "品,pǐn,9,口,口\r\n"
      "口,kǒu,3,口,\r\n"
      "子,zǐ,3,子,\r\n"
      "东,dōng,5,一,\r\n"
      "发,fā,5,又,\r\n"
      "湖,hú,12,氵,氵胡古月\r\n"
      "胡,hú,9,月,古月\r\n"
      "困,kùn,7,囗,木\r\n"
      "丂,,2,一,\r\n"
      // The bytes of 好 first occur across the boundary of 昂 and 谩.
      "昂,áng,8,谩,好\r\n");
}

// The cell for 发 holds two forms in one field.
Text SmallVariantTableText() {
  return Gbk(
      "C2,C8\r\n"
      "简,繁\r\n"
      "东,東\r\n"
      "发,發髮\r\n"
      "马,馬\r\n");
}

const std::vector<DataFile>& SmallDictionaryFiles() {
  static const std::vector<DataFile> files = {
      {"veskjnm.mwt", ScrambleText(SmallDatabaseText(), kScrambleModulus)},
      {"veskjf.mwt", ScrambleText(SmallVariantTableText(), kScrambleModulus)},
      {"veskpy.dhf", Gbk("C6,C6,C6,C6,C6\r\n"
                         "音节,一声,二声,三声,四声\r\n"
                         "hao,,,hǎo,hào\r\n"
                         "ma,mā,,mǎ,\r\n"
                         "pin,,,pǐn,\r\n"
                         "hu,,hú,,")},
      {"veskbh.dhf", Gbk("C2,C2,C2\r\n一,二,三\r\n3,5,6\r\n9,12,")},
      {"veskbs.dhf", Gbk("C2,C2,C2\r\n部首,部首,部首\r\n女,口,子\r\n氵,马,一")},
      {"veskzy.dhf", Gbk("C2,C8,N2.0\r\n字元,拼音,笔划数\r\n女,nǚ,3\r\n子,zǐ,3\r\n口,kǒu,3\r\n"
                         "马,mǎ,3\r\n月,yuè,4\r\n氵,shuǐ,3")},
      {"vesknj.dhf", Gbk("C2,C2\r\n难检字,难检字\r\n东,发")},
      {"veskzd.txt", Gbk("CC-CEDICT, CC BY-SA 4.0\r\n"
                         "好\r\n"
                         "hǎo hào\r\n"
                         "good; well\r\n"
                         "^\r\n"
                         "口\r\n"
                         "kǒu\r\n"
                         "mouth\r\n"
                         "^\r\n")},
      {Gbk("vesk说明.txt"), Gbk("帮助\r\n")},
      {Gbk("《Tarnel》使用说明.txt"), Gbk("另一帮助\r\n")},
      {Gbk("vesk说明.en.txt"), Gbk("Help（帮助）\r\n")},
      {Gbk("《Tarnel》使用说明.en.txt"), Gbk("Other help（另一帮助）\r\n")},
      {"veskbx.dat", StrokeFileOf({{0xBAC3, OneStrokeRecord()}})},
  };
  return files;
}

// The files are written in list order; a failed write throws and leaves the earlier files on disk.
void WriteSmallDictionary(const TempWorkingDir& dir) {
  for (const DataFile& file : SmallDictionaryFiles())
    dir.Write(file.name, file.bytes);
}
