// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying the characters of the view shown as one line.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gbk.h"
#include "support/started_form.h"

namespace {

class CopyViewTest : public StartedFormTest {};

TEST_F(CopyViewTest, CopiesTheCharactersOfEachKindOfViewInOrderEachOnce) {
  struct Case {
    const char* view;
    std::function<void()> show;
    const char* copied;
  };
  const Case cases[] = {
      // Listings: the characters' column only, a character of two records once.
      {"a listing by radical",
       [&] {
         form.BitBtn3Click();
         Select(Gbk("女"));
         form.StringGrid1DblClick();
       },
       "好妈"},
      {"the find box's listing", [&] { form.LookUp(Gbk("口湖好")); }, "口湖好"},
      {"a sorted listing",
       [&] {
         form.LookUp(Gbk("6"));
         Select(2, 2);
         form.StringGrid1DblClick();
       },
       "好吗妈"},
      {"the component search",
       [&] {
         form.Edit1.SetText(Gbk("月"));
         form.Edit1DblClick();
       },
       "湖胡"},
      // Indexes: the components, the radicals, the hard-to-find characters.
      {"the component index", [&] { form.BitBtn4Click(); }, "女子口马月氵"},
      {"the radical index", [&] { form.BitBtn3Click(); }, "女口子氵马一"},
      {"the hard-to-find characters", [&] { form.BitBtn7Click(); }, "东发"},
  };
  for (const Case& c : cases) {
    c.show();
    form.CopyView();
    ASSERT_FALSE(form.clipboard().texts.empty()) << c.view;
    EXPECT_EQ(GbkToUtf8(form.clipboard().texts.back()), c.copied) << c.view;
  }
}

// The user-defined codes among them are no characters.
TEST_F(CopyViewTest, TheCodeTablesCopyEveryCharacterRowByRow) {
  form.BitBtn5Click();
  form.CopyView();
  const Text qu = form.clipboard().texts.back();
  EXPECT_EQ(qu.size(), 2u * 6763);
  EXPECT_TRUE(qu.starts_with(Gbk("啊阿埃挨")));
  EXPECT_TRUE(qu.ends_with(Gbk("鼹鼷鼽鼾齄")));

  form.BitBtn8Click();
  form.CopyView();
  EXPECT_TRUE(form.clipboard().texts.back().starts_with(Gbk("\u3000、。")));
}

TEST_F(CopyViewTest, AViewWithoutCharactersLeavesTheClipboardAlone) {
  for (const std::function<void()>& show : std::vector<std::function<void()>>{
           [&] { form.BitBtn1Click(); },    // pinyin letters, some of them one symbol long
           [&] { form.BitBtn2Click(); },    // stroke counts
           [&] { form.LookUp(Gbk("1")); },  // a listing of nothing
       }) {
    show();
    form.CopyView();
    EXPECT_TRUE(form.clipboard().texts.empty());
  }
}

}  // namespace
