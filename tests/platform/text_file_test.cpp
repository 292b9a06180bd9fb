// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "support/temp_dir.h"

namespace {

// Every line read until Eof, as a reader of the file sees them.
std::vector<std::string> ReadAll(const std::string& content) {
  TempWorkingDir dir;
  dir.Write("t.txt", content);
  TextFile file("t.txt");
  std::vector<std::string> lines;
  Text line;
  while (!file.Eof()) {
    file.ReadLine(line);
    lines.push_back(line);
  }
  return lines;
}

// The same through the lines as views, each copied before the next read.
std::vector<std::string> ReadAllInPlace(const std::string& content) {
  TempWorkingDir dir;
  dir.Write("t.txt", content);
  TextFile file("t.txt");
  std::vector<std::string> lines;
  while (!file.Eof()) lines.emplace_back(file.ReadLine());
  return lines;
}

}  // namespace

TEST(TextFileTest, LineRules) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadAll(""), Lines{});
  EXPECT_EQ(ReadAll("a"), Lines{"a"});
  EXPECT_EQ(ReadAll("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadAll("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(ReadAll("a\n\n"), (Lines{"a", ""}));        // an empty last line counts
  EXPECT_EQ(ReadAll("a\rb\r\n"), (Lines{"ab"}));        // a lone CR is dropped
  EXPECT_EQ(ReadAll("a\nb\x1A" "c\nd"), (Lines{"a", "b"}));  // Ctrl-Z ends the text
  EXPECT_EQ(ReadAll("\x1A"), Lines{});
}

TEST(TextFileTest, LinesLongerThanTheBuffer) {
  std::string longLine(200000, 'x');
  EXPECT_EQ(ReadAll(longLine + "\r\n" + longLine), (std::vector<std::string>{longLine, longLine}));
}

TEST(TextFileTest, ReadingAtTheEndGivesEmptyLines) {
  TempWorkingDir dir;
  dir.Write("t.txt", "a\n");
  TextFile file("t.txt");
  Text line = "stale";
  file.ReadLine(line);
  EXPECT_EQ(line, "a");
  EXPECT_TRUE(file.Eof());
  file.ReadLine(line);
  EXPECT_EQ(line, "");
}

// The file is read in blocks of 64 KiB: lines shown in place must end inside a block, and the
// CRs of lines that cross a block's end or hold one inside are dropped all the same.
TEST(TextFileTest, LinesAtTheEndsOfTheBlocks) {
  constexpr size_t kBlock = 64 * 1024;
  const std::string x(kBlock, 'x');
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {x.substr(2) + "\r\ny", {x.substr(2), "y"}},    // CR LF end the first block
      {x.substr(1) + "\r\ny", {x.substr(1), "y"}},    // the CR ends it, the LF starts the next
      {x + "\r\ny\r\n", {x, "y"}},                  // the line fills the block
      {x.substr(3) + "\n\r\nz", {x.substr(3), "", "z"}},
      {"a\rb\r\nc\r\r\nd\r", {"ab", "c", "d"}},  // CRs within lines
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAllInPlace(c.content), c.lines) << c.content.size();
    EXPECT_EQ(ReadAll(c.content), c.lines) << c.content.size();
  }
}
