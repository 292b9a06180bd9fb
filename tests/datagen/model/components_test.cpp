// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-FileCopyrightText: Gavin Grover (the lines quoted from the cjk-decomp data)
// SPDX-License-Identifier: GPL-3.0-or-later AND Apache-2.0

#include "datagen/model/components.h"

#include <gtest/gtest.h>

#include <string>

#include "datagen/datagen_error.h"

namespace {

// The dictionary of these fixtures: the common ideographs. Radical forms such as ⺀ and ⺮ and
// the rarer ideographs such as 𠂉 are parts GBK lacks.
bool InDictionary(char32_t codePoint) {
  return codePoint >= 0x4E00 && codePoint <= 0x9FFF;
}

ComponentExpansion Expand(char32_t character, const std::string& table) {
  return ExpandComponents(character, DecompositionTable(table, "fixture"), InDictionary);
}

}  // namespace

TEST(ExpandComponentsTest, KeepsEachComponentOnceOuterPartsFirst) {
  const std::string table =
      "湖:a(氵,胡)\n"
      "胡:a(古,月)\n"
      "古:d(十,口)\n"
      "十:lock(一,丨)\n"
      "月:w(冂,二)\n"
      "氵:d(⺀,㇀)\n";
  ComponentExpansion expansion = Expand(U'湖', table);
  EXPECT_EQ(expansion.components, U"氵胡古月十口冂二");
  // ⺀ and ㇀ are left out: ㇀ as a stroke, ⺀ as a part GBK lacks that goes no further.
  EXPECT_EQ(expansion.droppedParts, 1);
}

TEST(ExpandComponentsTest, WalksThroughShapesWithoutACharacter) {
  const std::string table =
      "發:d(癶,38080)\n"
      "38080:a(弓,殳)\n"
      "笔:d(⺮,毛)\n"
      "⺮:mt(竹)\n"
      "年:lock(𠂉,㐄)\n";
  EXPECT_EQ(Expand(U'發', table).components, U"癶弓殳");
  // ⺮ is a form of 竹 that GBK lacks: the search for 竹 should find 笔.
  EXPECT_EQ(Expand(U'笔', table).components, U"毛竹");
  // Interlocked pieces are no components.
  EXPECT_EQ(Expand(U'年', table).components, U"");
}

TEST(ExpandComponentsTest, LeavesOutStrokesTheCharacterItselfAndWhatItIsAFormOf) {
  const std::string table =
      "品:r3tr(口)\n"
      "口:mc(囗)\n"
      "二:d(一,一)\n"
      "回:s(囗,口)\n"
      "囗:d/t(冂,一)\n"
      "自:d(丿,自)\n";
  EXPECT_EQ(Expand(U'品', table).components, U"口");
  ComponentExpansion square = Expand(U'口', table);
  EXPECT_EQ(square.components, U"");
  EXPECT_NE(square.reached.find(U'囗'), std::u32string::npos);
  EXPECT_EQ(Expand(U'二', table).components, U"");
  EXPECT_EQ(Expand(U'回', table).components, U"囗口冂");
  EXPECT_EQ(Expand(U'自', table).components, U"");
}

TEST(ExpandComponentsTest, EndsOnCyclesAndOnChainsDeeperThanAnyCharacter) {
  EXPECT_EQ(Expand(U'甲', "甲:a(由,申)\n由:a(甲,申)\n申:d(由,甲)\n").components, U"由申");
  EXPECT_EQ(Expand(U'木', "木:a(1,林)\n1:d(2)\n2:d(1,林)\n林:a(木,1)\n").components, U"林");

  std::string chain = "甲:d(1)\n";
  for (int i = 1; i < 100000; ++i) {
    chain += std::to_string(i) + ":d(" + std::to_string(i + 1) + ")\n";
  }
  chain += "100000:d(木)\n";
  ComponentExpansion deep = Expand(U'甲', chain);
  EXPECT_EQ(deep.components, U"");
  EXPECT_LE(deep.reached.size(), 1u);
}

TEST(DecompositionTableTest, RefusesLinesOfAnotherShapeWithTheirNumber) {
  for (const char* bad : {"湖a(氵,胡)", "湖:a(氵,胡", "湖:a氵,胡)", "湖:A(氵,胡)", "湖湖:a(氵,胡)",
                          "湖:a(氵,,胡)", "湖:a(ab)", "x:a(氵)"}) {
    std::string text = std::string("好:a(女,子)\n") + bad + "\n";
    try {
      DecompositionTable table(text, "cjk-decomp.txt.js");
      ADD_FAILURE() << bad;
    } catch (const DatagenError& error) {
      EXPECT_STREQ(error.what(),
                   "cjk-decomp.txt.js line 2: not a decomposition line (damaged file?)")
          << bad;
    }
  }
}

TEST(DecompositionTableTest, KeepsTheFirstLineOfANodeAndCountsTrailingText) {
  DecompositionTable table("一:c()\n一:me(一)\n亅:me(亅)亅\n", "fixture");
  EXPECT_EQ(table.Find("一")->type, "c");
  EXPECT_TRUE(table.Find("一")->parts.empty());
  EXPECT_EQ(table.Find("亅")->parts, std::vector<std::string>{"亅"});
  EXPECT_EQ(table.LinesWithTrailingText(), 1);
}
