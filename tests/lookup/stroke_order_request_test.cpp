// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/started_form.h"
#include "support/stroke_file_bytes.h"

namespace {

class StrokeOrderRequestTest : public StartedFormTest {
 protected:
  // 好 with two strokes, the second in its radical. Written after start-up, which never reads it.
  void WriteStrokeFile() {
    // 0xBAC3 is 好 in GBK. The first test expects the stroke built with `TriangleStroke(1)` to
    // report `inRadical`.
    dir.Write("veskbx.dat", StrokeFileOf({{0xBAC3, "\x02" + TriangleStroke() + TriangleStroke(1)}}));
  }
};

// `Label2DblClick` loads the character shown in the panel and notifies the listener once per load.
// `StrokeOrder1Click` loads the same character again, which takes the count from 1 to 2.
TEST_F(StrokeOrderRequestTest, TheCharacterInThePanelIsReadWhenAskedFor) {
  WriteStrokeFile();
  int told = 0;
  form.StrokeOrder1.SetChangeListener([&] { ++told; });
  form.ShowCharInfo(Gbk("好"));
  form.Label2DblClick();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(form.StrokeOrder1.Character(), Gbk("好"));
  ASSERT_TRUE(form.StrokeOrder1.Strokes());
  ASSERT_EQ(form.StrokeOrder1.Strokes()->strokes.size(), 2u);
  EXPECT_TRUE(form.StrokeOrder1.Strokes()->strokes[1].inRadical);

  form.StrokeOrder1Click();
  EXPECT_EQ(told, 2);
  EXPECT_EQ(form.StrokeOrder1.Character(), Gbk("好"));
}

// A character in the database but not in the stroke file, and a symbol, each get a message naming
// it. An empty panel caption loads nothing and leaves no character.
TEST_F(StrokeOrderRequestTest, WhatTheFileLacksOrThePanelLacksIsSaid) {
  WriteStrokeFile();
  form.ShowCharInfo(Gbk("口"));  // in the database, not in the stroke file
  form.Label2DblClick();
  EXPECT_EQ(form.StrokeOrder1.Message(), Gbk("“口”没有笔顺数据。"));

  form.ShowSymbolCode(Gbk("＠"));
  form.Label2DblClick();
  EXPECT_EQ(form.StrokeOrder1.Message(), Gbk("“＠”没有笔顺数据。"));

  form.Label2.SetCaption({});  // as after a listing
  form.Label2DblClick();
  EXPECT_FALSE(form.StrokeOrder1.Strokes());
  EXPECT_EQ(form.StrokeOrder1.Character(), "");
}

// The catch checks the message and rethrows so that `EXPECT_THROW` still sees the error. A
// four-byte file also throws, so a damaged file fails just as a missing one does.
TEST_F(StrokeOrderRequestTest, AMissingOrDamagedFileRaisesThePlatformsError) {
  std::filesystem::remove(dir.Path() / "veskbx.dat");
  form.ShowCharInfo(Gbk("好"));
  EXPECT_THROW(
      {
        try {
          form.Label2DblClick();
        } catch (const PlatformError& error) {
          EXPECT_EQ(error.Message(), "File not found");
          throw;
        }
      },
      PlatformError);
  dir.Write("veskbx.dat", "VSB2");
  EXPECT_THROW(form.Label2DblClick(), PlatformError);
}

}  // namespace
