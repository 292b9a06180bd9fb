// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "support/temp_dir.h"

// `OnChange` and the change listener both fire only when the text differs. Setting "a" twice
// counts once, and clearing it counts again, giving 2.
TEST(ControlsTest, EditRunsOnChangeForEveryRealChange) {
  Edit edit;
  std::vector<std::string> seen;
  int told = 0;
  edit.SetChangeListener([&] { ++told; });
  edit.OnChange = [&] { seen.push_back(edit.GetText()); };
  edit.SetText("a");
  edit.SetText("a");  // the same text is no change
  edit.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(told, 2);
}

// CRLF splits the lines. A failed load throws `PlatformError` and keeps the two lines loaded
// before.
TEST(ControlsTest, MemoLoadsLinesAndKeepsThemWhenTheFileIsMissing) {
  TempWorkingDir dir;
  dir.Write("help.txt", "one\r\ntwo\r\n");
  Memo memo;
  memo.LoadFromFile("help.txt");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"one", "two"}));
  EXPECT_THROW(memo.LoadFromFile("missing.txt"), PlatformError);
  EXPECT_EQ(memo.Lines().size(), 2u);
}
