// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Coverage: what datagen took from the sources and what it left out, for its closing report.
#pragma once

#include <map>
#include <string>

struct Coverage {
  int hanziDescribed = 0;  // GBK hanzi that Unihan has an entry for
  int characters = 0;      // of those, with a record in the database
  int records = 0;
  int withoutReadings = 0;          // left out: no Mandarin reading at all
  int withoutStrokesOrRadical = 0;  // left out: no usable kTotalStrokes or kRSUnicode
  int readingsRewritten = 0;        // written with a tone number, GBK lacking a letter
  int readingsUnreadable = 0;       // left out: not a pinyin syllable
  int componentsDropped = 0;        // decomposition leaves that GBK cannot write
  int decompLinesRepaired = 0;      // cjk-decomp lines with text after the parts
  int charactersWithComponents = 0;
  int variantRows = 0;
  int explanationEntries = 0;
  int glossesSkipped = 0;                   // English glosses with letters GBK cannot write
  int strokesAll = 0;                       // characters of the stroke data, GBK or not
  int strokesGbk = 0;                       // GBK characters with their stroke order
  int strokesGb2312 = 0;                    // of those, GB2312 hanzi
  int strokesWithRadical = 0;               // of those, with their radical's strokes marked
  int radicalsWhole = 0;                    // marked whole: the character is its radical
  int radicalsFoundByShape = 0;             // marked where the stroke data leaves the radical out
  int strokeCountsDiffering = 0;           // characters whose stroke data has more or fewer
                                            // strokes than Unihan counts
  std::map<std::string, size_t> fileSizes;  // by file name on disk
};
