// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/practice_sheet_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "form/form1.h"
#include "platform/gbk.h"

namespace {

// The order matches the items added to grid_, 田字格 at index 0 and 米字格 at index 1. Sheet looks up
// the grid here by currentIndex.
constexpr GuideGrid kGridsInBox[] = {GuideGrid::kTianZiGe, GuideGrid::kMiZiGe};

QString ToQt(const Text& text) {
  return QString::fromStdString(GbkToUtf8(text));
}

// Without autoDefault, a button does not become the default on focus, so Enter does not press it.
QPushButton* AddButton(QDialog* dialog, QHBoxLayout* row, const char* name, const QString& text) {
  auto* button = new QPushButton(text, dialog);
  button->setObjectName(name);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

// form_ is kept as a reference, so the form must outlive the dialog.
PracticeSheetDialog::PracticeSheetDialog(const TForm1& form, Dispatcher dispatch,
                                         const QString& characters, const QString& name,
                                         QWidget* parent)
    : QDialog(parent), form_(form), dispatch_(std::move(dispatch)), name_(name) {
  setObjectName("PracticeSheet1");
  setWindowTitle(tr("练习纸"));
  setAccessibleName(tr("练习纸"));

  characters_ = new QLineEdit(characters, this);
  characters_->setObjectName("Edit3");
  characters_->setAccessibleName(tr("汉字"));
  characters_->setAccessibleDescription(tr("练习纸上的汉字；其他字符不算"));
  grid_ = new QComboBox(this);
  grid_->setObjectName("ComboBox2");
  grid_->addItems({tr("田字格"), tr("米字格")});
  grid_->setAccessibleName(tr("格子"));
  rows_ = new QSpinBox(this);
  rows_->setObjectName("SpinEdit1");
  // Each character gets between 1 and kMostPracticeRows rows.
  rows_->setRange(1, kMostPracticeRows);
  rows_->setAccessibleName(tr("每字行数"));
  rows_->setAccessibleDescription(tr("每个字写几行格子"));
  auto* fields = new QFormLayout;
  fields->addRow(tr("汉字(&C)："), characters_);
  fields->addRow(tr("格子(&G)："), grid_);
  fields->addRow(tr("每字行数(&R)："), rows_);

  status_ = new QLabel(this);
  status_->setObjectName("StaticText3");
  status_->setWordWrap(true);

  auto* buttons = new QHBoxLayout;
  connect(AddButton(this, buttons, "Button2", tr("预览(&V)…")), &QPushButton::clicked, this,
          &PracticeSheetDialog::Preview);
  connect(AddButton(this, buttons, "Button3", tr("打印(&P)…")), &QPushButton::clicked, this,
          &PracticeSheetDialog::Print);
  connect(AddButton(this, buttons, "Button4", tr("存为 PDF(&S)…")), &QPushButton::clicked, this,
          &PracticeSheetDialog::AskWhereToSave);
  // reject hides the dialog. When it was opened by OpenPracticeSheet, the dialog is then deleted.
  connect(AddButton(this, buttons, "Button5", tr("关闭")), &QPushButton::clicked, this,
          &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(status_);
  layout->addLayout(buttons);
}

// Every call reads the dialog's current fields again, so each preview, print or save follows what
// the box and controls hold at that moment.
std::optional<PracticeSheet> PracticeSheetDialog::Sheet() {
  const QString typed = characters_->text().trimmed();
  PracticeSheet sheet{
      name_.isEmpty() ? typed : name_, kGridsInBox[grid_->currentIndex()], {rows_->value()}, {}};
  // The lambda fills sheet by reference, and sheet.characters is read right after this call.
  // dispatch_ must therefore have run it by the time it returns.
  dispatch_([&] {
    sheet.characters = form_.PracticeSheetCharacters(Utf8ToGbkReplacing(typed.toStdString()));
  });
  // Callers stop when nothing comes back, and the status line has already said why.
  if (sheet.characters.empty()) {
    Say(tr("框里没有本字典收录的汉字。"));
    return std::nullopt;
  }
  QStringList withoutStrokes;
  for (const SheetCharacter& character : sheet.characters) {
    if (!character.strokes) withoutStrokes << ToQt(character.character);
  }
  // The status line is always replaced here. An empty string clears a note left by an earlier
  // call. Two characters without strokes are listed in one note, joined by 、.
  Say(withoutStrokes.isEmpty()
          ? QString()
          : tr("“%1”没有笔顺数据：只有范字和描红的格子。").arg(withoutStrokes.join(tr("、"))));
  return sheet;
}

bool PracticeSheetDialog::SavePdf(const QString& fileName) {
  const std::optional<PracticeSheet> sheet = Sheet();
  if (!sheet) return false;
  // A failed write leaves the target untouched, because WritePracticeSheetPdf writes through a
  // QSaveFile.
  if (!WritePracticeSheetPdf(fileName, *sheet)) {
    Say(tr("无法写入“%1”。").arg(QDir::toNativeSeparators(fileName)));
    return false;
  }
  Say(tr("已存为“%1”，共 %2 页。")
          .arg(QDir::toNativeSeparators(fileName))
          .arg(PracticeSheetPages(*sheet).size()));
  return true;
}

void PracticeSheetDialog::Preview() {
  // The preview asks for painting through paintRequested whenever it redraws. Capturing sheet by
  // reference is sound because exec blocks while OnPrinter's copy is alive.
  OnPrinter([this](QPrinter& printer, const PracticeSheet& sheet) {
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("练习纸预览"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* shown) { PaintPracticeSheet(*shown, sheet); });
    preview.exec();
  });
}

void PracticeSheetDialog::Print() {
  OnPrinter([this](QPrinter& printer, const PracticeSheet& sheet) {
    QPrintDialog dialog(&printer, this);
    // A cancelled print dialog says nothing; only a failed paint is reported.
    if (dialog.exec() == QDialog::Accepted && !PaintPracticeSheet(printer, sheet))
      Say(tr("无法打印。"));
  });
}

// A printer on A4 paper whose painting starts at the paper's corner, as the layout measures.
void PracticeSheetDialog::OnPrinter(
    const std::function<void(QPrinter&, const PracticeSheet&)>& use) {
  const std::optional<PracticeSheet> sheet = Sheet();
  if (!sheet) return;
  QPrinter printer(QPrinter::HighResolution);
  // A4 with no margins, together with setFullPage, puts the painting's origin at the paper's
  // corner, as PaintPracticeSheet requires.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  printer.setFullPage(true);
  // The sheet's name becomes the document name of the print job.
  printer.setDocName(sheet->name);
  use(printer, *sheet);
}

void PracticeSheetDialog::AskWhereToSave() {
  // The suggested file sits in the home directory. Cancelling returns an empty name, and then
  // nothing is saved.
  const QString fileName = QFileDialog::getSaveFileName(
      this, tr("存为 PDF"), QDir::home().filePath(tr("练习纸.pdf")), tr("PDF 文件 (*.pdf)"));
  if (!fileName.isEmpty()) SavePdf(fileName);
}

// Each message replaces the previous one in the status label.
void PracticeSheetDialog::Say(const QString& text) {
  status_->setText(text);
}

void OpenPracticeSheet(QWidget* parent, const TForm1& form,
                       const Dispatcher& dispatch,
                       const std::vector<Text>& characters, const QString& name) {
  // The characters are joined, each converted to UTF-8, into the text of the box.
  QString text;
  for (const Text& character : characters)
    text += ToQt(character);
  auto* dialog = new PracticeSheetDialog(form, dispatch, text, name, parent);
  // The dialog is non-modal and its parent owns it. It is deleted when closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}
