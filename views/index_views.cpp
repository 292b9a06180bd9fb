// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The five index views: each loads an index table from its file into the main grid.
#include "form/form1.h"
#include "form/view_keys.h"
#include "platform/translation.h"
#include "tables/table_loader.h"

namespace {

struct IndexView {
  Text fileName;
  bool showsPanel;
  int defaultColWidth;
  int firstColWidth;  // 1 pixel hides the row numbers
  Text key;
  bool emptiesEdit;
  const char* hint;
};

const IndexView kPinyinIndex{"veskpy.dhf", false, 52, 1, kPinyin, false,
                             TrNoop("TForm1", "双击选择的拼音，列出该拼音的全部汉字。")};
const IndexView kStrokeIndex{"veskbh.dhf", false, 52, 1, kStrokes, false,
                             TrNoop("TForm1", "双击选择的笔划数，列出该笔划数的全部汉字。")};
const IndexView kRadicalIndex{"veskbs.dhf", false, 30, 36, kRadical, false,
                              TrNoop("TForm1", "双击选择的部首，列出该部首的全部汉字。")};
const IndexView kComponentIndex{
    "veskzy.dhf", false, 52, 1, kComponent, true,
    TrNoop("TForm1", "双击“拼音”或“笔划数”列，则按“拼音”或“笔划数”排序；双击选择的字元，该字元加入字元输入框"
        "（可多次选择）。")};
const IndexView kHardToFindIndex{"vesknj.dhf", true, 30, 52, kHardToFindKey, false,
                                 TrNoop("TForm1", "双击选择的汉字，得到该汉字的解释。")};

// The widths are set before the load, which keeps them (a column it adds takes the default),
// and the view key after it, since the loader leaves cell (0, 1) alone.
void ShowIndexView(TForm1& form, const IndexView& view) {
  Grid& grid = form.StringGrid1;
  form.Panel1.SetVisible(view.showsPanel);
  grid.SetDefaultColWidth(view.defaultColWidth);
  grid.SetColWidth(0, view.firstColWidth);
  LoadTableFile(view.fileName, grid);
  grid.SetCell(0, 1, view.key);
  if (view.emptiesEdit) form.Edit1.SetText({});
  form.Label1.SetCaption(Tr("TForm1", view.hint));
}

}  // namespace

void TForm1::BitBtn1Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn1Click});
  ShowIndexView(*this, kPinyinIndex);
}

void TForm1::BitBtn2Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn2Click});
  ShowIndexView(*this, kStrokeIndex);
}

void TForm1::BitBtn3Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn3Click});
  ShowIndexView(*this, kRadicalIndex);
}

void TForm1::BitBtn4Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn4Click});
  ShowIndexView(*this, kComponentIndex);
}

void TForm1::BitBtn7Click() {
  const Action action(*this, ButtonView{&TForm1::BitBtn7Click});
  ShowIndexView(*this, kHardToFindIndex);
}
