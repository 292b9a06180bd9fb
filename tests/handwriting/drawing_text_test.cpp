// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/drawing_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingTextTest, ReadsStrokesAndPoints) {
  const DrawingText cross = ParseDrawingText("100,500 900,500;500,100 500,900");
  EXPECT_EQ(cross.error, "");
  // ';' separates strokes, blanks separate points, and ',' separates x from y.
  EXPECT_EQ(cross.drawing, (Drawing{{{100, 500}, {900, 500}}, {{500, 100}, {500, 900}}}));
  // Blanks around points and a CR LF line end are no part of the drawing; a tap is a stroke of
  // one point; the box's edges belong to it.
  const DrawingText loose = ParseDrawingText("  0,0\t1000,1000  ;7,7\r");
  EXPECT_EQ(loose.error, "");
  EXPECT_EQ(loose.drawing, (Drawing{{{0, 0}, {1000, 1000}}, {{7, 7}}}));
}

// Every failing line leaves the drawing empty. Strokes are counted from 1, and the first bad
// stroke or point decides the message.
TEST(DrawingTextTest, SaysWhatIsWrongWithALineItCannotRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no strokes"},
      {"  \r", "no strokes"},
      {";", "stroke 1 has no points"},
      {"1,1;", "stroke 2 has no points"},
      {"1,1;;2,2", "stroke 2 has no points"},
      {"1,1 2", "stroke 1: \"2\" is no point x,y of whole numbers from 0 to 1000"},
      {"1,1;2,2 x,3", "stroke 2: \"x,3\" is no point x,y of whole numbers from 0 to 1000"},
      {"1,1,1", "stroke 1: \"1,1,1\" is no point x,y of whole numbers from 0 to 1000"},
      {"-1,5", "stroke 1: \"-1,5\" is no point x,y of whole numbers from 0 to 1000"},
      {"5,1001", "stroke 1: \"5,1001\" is no point x,y of whole numbers from 0 to 1000"},
      {"5,", "stroke 1: \"5,\" is no point x,y of whole numbers from 0 to 1000"},
      {"1.5,2", "stroke 1: \"1.5,2\" is no point x,y of whole numbers from 0 to 1000"},
      {"99999999999999999999,1",
       "stroke 1: \"99999999999999999999,1\" is no point x,y of whole numbers from 0 to 1000"},
      {"+5,5", "stroke 1: \"+5,5\" is no point x,y of whole numbers from 0 to 1000"},
  };
  for (const auto& [line, error] : cases) {
    const DrawingText parsed = ParseDrawingText(line);
    EXPECT_EQ(parsed.error, error) << line;
    EXPECT_TRUE(parsed.drawing.empty()) << line;
  }
}

}  // namespace
