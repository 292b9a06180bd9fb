// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/form1.h"

#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/translation.h"

const char kApplicationTitle[] = "Veskora";

namespace {

// The main grid fits 557 x 589 pixels of cells inside its border.
const Grid::Design kStringGrid1Design{.colCount = 5, .rowCount = 5, .fixedCols = 1,
                                      .fixedRows = 2, .defaultColWidth = 28,
                                      .clientWidth = 557, .clientHeight = 589};
const Grid::Design kStringGrid2Design{.colCount = 5, .rowCount = 5, .fixedCols = 1,
                                      .fixedRows = 1, .defaultColWidth = 64,
                                      .clientWidth = 316, .clientHeight = 116};

const Text kExplanationFile = "veskzd.txt";

// The help texts, in the language of the interface: a translation names its own file.
Text HelpFile() { return Tr("TForm1", "vesk说明.txt"); }
Text NoExplanationsHelpFile() { return Tr("TForm1", "《Tarnel》使用说明.txt"); }

}  // namespace

TForm1::TForm1(Clipboard& clipboard, Dialogs& dialogs)
    : Caption(Tr("TForm1", "Veskora V1.1    Orsam编")),
      StringGrid1(kStringGrid1Design),
      StringGrid2(kStringGrid2Design),
      Label1("Label1"),
      Label2(Gbk("字")),
      Label3("     "),
      Label4("    "),
      Label5(Tr("TForm1", "字元输入:")),
      Label8(Tr("TForm1", "查字:")),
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
    memo1.LoadFromFile(HelpFile());
  } else {
    memo1.LoadFromFile(NoExplanationsHelpFile());
    Caption.SetCaption(Tr("TForm1", "Tarnel V1.1    Orsam编"));
  }
}

void TForm1::BitBtn9Click() { memo1.LoadFromFile(HelpFile()); }
