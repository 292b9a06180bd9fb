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
