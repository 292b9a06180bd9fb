// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_window.h"

#include <QMessageBox>
#include <QTreeWidget>

#include "form/form1.h"
#include "platform/gbk.h"

// The base class has already added the look-up button, so Clear stands to its right.
HistoryWindow::HistoryWindow(TForm1& form, Dispatcher dispatch, QWidget* parent)
    : ListWindow(form, std::move(dispatch), "History1", tr("历史"), {tr("字"), tr("日期")},
                 parent) {
  AddButton("ClearButton", tr("清除"), tr("清除查过的字的全部记录"), [this] { AskToClear(); });
}

// One row per entry, in History1's order. The character column shows the GBK character as UTF-8,
// and the date column shows the stored day unchanged.
void HistoryWindow::Refresh() {
  std::vector<Row> rows;
  for (const KeptCharacter& entry : Form().History1.Characters()) {
    rows.push_back(
        {entry.character,
         {QString::fromStdString(GbkToUtf8(entry.character)), QString::fromStdString(entry.day)}});
  }
  ShowRows(rows);
}

void HistoryWindow::AskToClear() {
  // An empty list asks nothing. In the question, No is the default, so Enter keeps the history.
  if (List()->topLevelItemCount() == 0) return;
  const auto answer = QMessageBox::question(this, tr("历史"), tr("清除全部查字历史？"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer == QMessageBox::Yes) Dispatch([this] { Form().ClearHistory(); });
}
