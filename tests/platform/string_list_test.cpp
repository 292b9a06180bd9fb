// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/string_list.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"

TEST(StringListTest, SplitsLinesByTheListRule) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
  };
  for (const Case& c : cases) {
    StringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Items(), c.lines) << c.text;
  }
}

TEST(StringListTest, LoadsFromTheStreamPosition) {
  MemoryStream stream;
  stream.Write("\x03\0\0\0abc", 7);
  stream.Seek(4);
  StringList list;
  list.LoadFromStream(stream);
  EXPECT_EQ(list.Items(), std::vector<std::string>{"abc"});
}

TEST(StringListTest, IndexOutsideTheListFails) {
  StringList list;
  list.Add("x");
  EXPECT_EQ(list[0], "x");
  for (int index : {1, -1}) {
    try {
      (void)list[index];
      ADD_FAILURE() << index;
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

// The search runs through all items at once; a hit counts only where it lies within one item.
TEST(StringListTest, FirstContaining) {
  StringList list;
  list.SetText("ab,1,\r\ncd,2,\r\n,1,x\r\n");
  list.Add("e\nf");  // an item may hold a line feed
  struct Case {
    std::string sought;
    int first;
    int index;
  };
  const Case cases[] = {
      {",1,", 0, 0},  {",1,", 1, 2},  {",1,", 3, 4},  // the next after each hit, then none
      {"d,2", 0, 1},  {",\nc", 0, 4},                  // not across the end of an item
      {"1,\ncd", 0, 4}, {"e\nf", 0, 3},  {"", 2, 2},
      {"ab", -1, 0},  {"ab", 4, 4},  {"x", 7, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list.FirstContaining(c.sought, c.first), c.index) << c.sought << " from " << c.first;
  }
}
