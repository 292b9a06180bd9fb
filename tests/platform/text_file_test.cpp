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
