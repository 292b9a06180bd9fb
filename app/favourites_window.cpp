// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/favourites_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "app/transfer_messages.h"
#include "form/form1.h"
#include "lookup/character_cards.h"
#include "lookup/favourites_transfer.h"
#include "platform/gbk.h"

namespace {

// The export formats, as the file dialog offers them, and the extension each adds to a name
// given without one.
struct FormatChoice {
  // filter is the untranslated source text, marked with QT_TRANSLATE_NOOP; ChooseExportFile
  // translates it with tr when it builds the dialog.
  const char* filter;
  const char* extension;
};
const FormatChoice kFormatChoices[] = {
    {QT_TRANSLATE_NOOP("FavouritesWindow", "表格 (*.csv)"), ".csv"},
    {QT_TRANSLATE_NOOP("FavouritesWindow", "闪卡程序导入用 (*.tsv)"), ".tsv"},
    {QT_TRANSLATE_NOOP("FavouritesWindow", "只有字，一行一个 (*.txt)"), ".txt"},
};

QString ToQt(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

// ListWindow gets the object name, the title and the five column headers; everything below adds to
// its layout and button row.
FavouritesWindow::FavouritesWindow(TForm1& form, Dispatcher dispatch, QWidget* parent)
    : ListWindow(form, std::move(dispatch), "Favourites1", tr("收藏"),
                 {tr("字"), tr("拼音"), tr("笔划"), tr("部首"), tr("释义")}, parent) {
  auto* orderLabel = new QLabel(tr("排列(&R):"), this);
  order_ = new QComboBox(this);
  order_->setObjectName("OrderBox");
  // In the order of CardOrder's values.
  order_->addItems({tr("按加入的顺序"), tr("按拼音"), tr("按笔划数")});
  order_->setAccessibleName(tr("排列"));
  orderLabel->setBuddy(order_);
  // Every change of order rebuilds the rows.
  connect(order_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  // The label and box go in front of the buttons that AddButton appends.
  ButtonRow()->insertWidget(0, orderLabel);
  ButtonRow()->insertWidget(1, order_);

  // The move buttons are kept so that Refresh can disable them when the list is sorted.
  moveUp_ = AddButton("MoveUpButton", tr("上移"), tr("把这个字往前移一位（Ctrl+上箭头）"),
                      [this] { MoveCurrent(-1); });
  moveDown_ = AddButton("MoveDownButton", tr("下移"), tr("把这个字往后移一位（Ctrl+下箭头）"),
                        [this] { MoveCurrent(+1); });
  AddButton("RemoveButton", tr("删除"), tr("把这个字从收藏中删除（Delete）"),
            [this] { RemoveCurrent(); });
  AddButton("ExportButton", tr("导出…"), tr("把全部收藏写成文件，给表格或闪卡程序用"),
            [this] { ChooseExportFile(); });
  AddButton("ImportButton", tr("导入…"), tr("把文本文件里的汉字加入收藏"),
            [this] { ChooseImportFile(); });

  status_ = new QLabel(this);
  status_->setObjectName("StatusLine");
  status_->setAccessibleName(tr("结果"));
  status_->setWordWrap(true);
  layout()->addWidget(status_);

  // The list would take Ctrl and the arrows for moving its cursor alone.
  List()->installEventFilter(this);
}

bool FavouritesWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the list are looked at; every other event goes on as usual.
  if (watched != List() || event->type() != QEvent::KeyPress) return false;
  const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
  // Combinations are matched exactly, so Shift+Delete or Ctrl+Shift+Up fall through to the list;
  // returning true keeps the key from the list.
  if (key == QKeyCombination(Qt::Key_Delete)) {
    RemoveCurrent();
  } else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Up)) {
    MoveCurrent(-1);
  } else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Down)) {
    MoveCurrent(+1);
  } else {
    return false;
  }
  return true;
}

void FavouritesWindow::Refresh() {
  // The cards are a copy, sorted here for display only; the form's kept order is not changed.
  std::vector<CharacterCard> cards = Form().FavouriteCards();
  const auto order = static_cast<CardOrder>(order_->currentIndex());
  SortCards(cards, order);
  std::vector<Row> rows;
  for (const CharacterCard& card : cards) {
    // A character that GBK cannot hold gets an empty key.
    rows.push_back({Utf8ToGbk(card.character).value_or(Text()),
                    {ToQt(card.character), ToQt(card.pinyin), ToQt(card.strokes),
                     ToQt(card.radical), ToQt(card.meaning)}});
  }
  ShowRows(rows);
  // Only the kept order can be changed by hand.
  moveUp_->setEnabled(order == CardOrder::kKept);
  moveDown_->setEnabled(order == CardOrder::kKept);
}

void FavouritesWindow::MoveCurrent(int offset) {
  const Text character = CurrentCharacter();
  // The Up button's state stands for the kept order, so the keyboard shortcuts do nothing either
  // while the list is sorted.
  if (character.empty() || !moveUp_->isEnabled()) return;
  Dispatch([&] { Form().MoveFavourite(character, offset); });
}

void FavouritesWindow::RemoveCurrent() {
  const Text character = CurrentCharacter();
  if (character.empty()) return;
  // The row after the removed one becomes current, or the one before at the end, as in any list.
  const int row = List()->indexOfTopLevelItem(List()->currentItem());
  QTreeWidgetItem* next = List()->topLevelItem(row + 1);
  if (!next) next = List()->topLevelItem(row - 1);
  // The current row moves before the removal, so the new current one is chosen as in any list.
  if (next) List()->setCurrentItem(next);
  Dispatch([&] { Form().RemoveFavourite(character); });
}

void FavouritesWindow::ExportTo(const std::filesystem::path& file) {
  const std::optional<ExportFormat> format = ExportFormatOf(file);
  // An unknown extension is reported without writing anything.
  if (!format) return Tell(UnknownFormatMessage(file), true);
  std::error_code error;
  // The export runs through the form's handler, with ListBox0 as the character database, and the
  // lambda hands out its error code.
  Dispatch([&] { error = ExportFavourites(Form().Favourites1, Form().ListBox0, file, *format); });
  if (error) return Tell(CannotWriteMessage(file, error), true);
  Tell(ExportedMessage(Form().Favourites1.Characters().size(), file), false);
}

void FavouritesWindow::ImportFrom(const std::filesystem::path& file) {
  ImportOutcome outcome;
  // outcome is filled inside the dispatched handler and examined only after it returns.
  Dispatch([&] { outcome = ImportFavouritesFrom(Form().Favourites1, Form().ListBox0, file); });
  if (outcome.fileError) return Tell(CannotReadMessage(file, outcome.fileError), true);
  if (!outcome.report) return Tell(NotUtf8Message(file), true);
  const QString unknown = UnknownCharactersMessage(*outcome.report);
  // Unknown characters go on a line of their own after the summary; they do not count as a
  // failure.
  Tell(ImportedMessage(*outcome.report) + (unknown.isEmpty() ? QString() : "\n" + unknown), false);
}

void FavouritesWindow::ChooseExportFile() {
  QStringList filters;
  for (const FormatChoice& choice : kFormatChoices)
    filters << tr(choice.filter);
  // The CSV filter is preselected.
  QString chosenFilter = filters.front();
  QString file = QFileDialog::getSaveFileName(this, tr("导出收藏"), tr("收藏.csv"),
                                              filters.join(";;"), &chosenFilter);
  if (file.isEmpty()) return;
  // A name without a known extension gets the chosen filter's: "list" with the .tsv filter becomes
  // "list.tsv"; a filter not found (index -1) falls back to the first, .csv.
  if (!ExportFormatOf(file.toStdString())) {
    file += kFormatChoices[std::max<qsizetype>(0, filters.indexOf(chosenFilter))].extension;
  }
  ExportTo(file.toStdString());
}

void FavouritesWindow::ChooseImportFile() {
  const QString file = QFileDialog::getOpenFileName(
      this, tr("导入收藏"), QString(), tr("文本文件 (*.txt *.csv *.tsv);;所有文件 (*)"));
  // An empty name means the dialog was cancelled.
  if (!file.isEmpty()) ImportFrom(file.toStdString());
}

void FavouritesWindow::Tell(const QString& status, bool failed) {
  status_->setText(status);
  // Failures also open a warning box; successes show only in the status line.
  if (failed) QMessageBox::warning(this, tr("收藏"), status);
}
