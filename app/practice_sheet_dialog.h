// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PracticeSheetDialog: a practice sheet for the characters it was opened with, or any text typed
// into its box, on a 田字格 or 米字格 grid with one or more rows a character. It shows the sheet
// in a print preview, prints it through the system's print dialog or saves it as PDF.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "app/dispatcher.h"
#include "app/practice_sheet_painter.h"
#include "platform/text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class TForm1;

class PracticeSheetDialog : public QDialog {
  Q_OBJECT

 public:
  // `name` names the sheet in its header; without one, the characters do.
  PracticeSheetDialog(const TForm1& form, Dispatcher dispatch, const QString& characters,
                      const QString& name, QWidget* parent);

  // The sheet of what the box holds, or none, said in the dialog, when the box holds no
  // character the dictionary knows.
  std::optional<PracticeSheet> Sheet();
  // Writes the sheet to `fileName` and says how it went in the dialog.
  bool SavePdf(const QString& fileName);

 private:
  void Preview();
  void Print();
  // The sheet of what the box holds, and a printer for it, to `use`; nothing when the box holds
  // no character of the dictionary.
  void OnPrinter(const std::function<void(QPrinter&, const PracticeSheet&)>& use);
  void AskWhereToSave();
  void Say(const QString& text);

  const TForm1& form_;
  Dispatcher dispatch_;
  QString name_;
  QLineEdit* characters_ = nullptr;
  QComboBox* grid_ = nullptr;
  QSpinBox* rows_ = nullptr;
  QLabel* status_ = nullptr;
};

// Opens the dialog for these characters (the one shown, the favourites ...), named `name` in the
// sheet's header. It closes itself when done.
void OpenPracticeSheet(QWidget* parent, const TForm1& form,
                       const Dispatcher& dispatch,
                       const std::vector<Text>& characters, const QString& name = {});
