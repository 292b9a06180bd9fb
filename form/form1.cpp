// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "platform/files.h"
#include "platform/gbk.h"

const char kApplicationTitle[] = "Veskora";

namespace {

// The main grid fits 557 x 589 pixels of cells inside its border.
const Grid::Design kStringGrid1Design{.colCount = 5, .rowCount = 5, .fixedCols = 1,
                                      .fixedRows = 2, .defaultColWidth = 28,
                                      .clientWidth = 557, .clientHeight = 589};
const Grid::Design kStringGrid2Design{.colCount = 5, .rowCount = 5, .fixedCols = 1,
                                      .fixedRows = 1, .defaultColWidth = 64,
                                      .clientWidth = 316, .clientHeight = 116};

const Text kDesignCaption = Gbk("Veskora V1.1    Orsam编");
const Text kNoExplanationsCaption = Gbk("Tarnel V1.1    Orsam编");
const Text kExplanationFile = "veskzd.txt";
const Text kHelpFile = Gbk("vesk说明.txt");
const Text kNoExplanationsHelpFile = Gbk("《Tarnel》使用说明.txt");

}  // namespace

TForm1::TForm1(Clipboard& clipboard, Dialogs& dialogs)
    : Caption(kDesignCaption),
      StringGrid1(kStringGrid1Design),
      StringGrid2(kStringGrid2Design),
      Label1("Label1"),
      Label2(Gbk("字")),
      Label3("     "),
      Label4("    "),
      Label5(Gbk("字元输入:")),
      Label8(Gbk("查字:")),
      clipboard_(clipboard),
      dialogs_(dialogs) {
  Edit1.OnChange = [this] { Edit1Change(); };
}

void TForm1::FormShow() {
  const Action action(*this);
  LoadCharacterDatabase();
  BitBtn5Click();
  LoadVariantTable();
  // The edition is told by the explanation file; the caption changes only once the other
  // edition's help text has loaded.
  if (FileExists(kExplanationFile)) {
    memo1.LoadFromFile(kHelpFile);
  } else {
    memo1.LoadFromFile(kNoExplanationsHelpFile);
    Caption.SetCaption(kNoExplanationsCaption);
  }
}

void TForm1::BitBtn9Click() { memo1.LoadFromFile(kHelpFile); }
