// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The favourites window: what it shows of each favourite, in the kept order or sorted; moving,
// removing and looking up by keys and buttons; writing them out and taking characters in.
#include "app/favourites_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "open_window.h"
#include "platform/gbk.h"
#include "support/disk_files.h"

namespace {

// Looks the character up and then presses BitBtn15 inside Dispatch. The tests rely on each call
// adding that character to the favourites, so the order of the calls sets the kept order.
void Mark(OpenWindow& open, const char* character) {
  open.window.Dispatch([&] {
    open.form.LookUp(Gbk(character));
    open.form.BitBtn15Click();
  });
}

// Chooses `file` in the next file dialog, with the name filter that holds `filter`.
void ChooseInFileDialog(const std::filesystem::path& file, const QString& filter) {
  // If no modal QFileDialog is open yet, the function calls itself again to retry 10 ms later. So
  // it must be called before the click that opens the dialog, because that click does not return
  // while the dialog is modal.
  QTimer::singleShot(10, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return ChooseInFileDialog(file, filter);
    // Selects every offered filter that contains the given text, so the last match wins.
    for (const QString& offered : dialog->nameFilters()) {
      if (offered.contains(filter)) dialog->selectNameFilter(offered);
    }
    dialog->selectFile(QString::fromStdString(file.string()));
    // accept is invoked by name, so the dialog closes as if confirmed and the blocked click
    // returns.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

FavouritesWindow* OpenFavourites(OpenWindow& open) {
  // Ctrl+Shift+O opens the window. findChild returns null if no child named Favourites1 exists,
  // which the first test checks.
  QTest::keyClick(&open.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  return open.window.findChild<FavouritesWindow*>("Favourites1");
}

}  // namespace

class FavouritesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsEachFavouriteInTheKeptOrderOrSorted() {
    OpenWindow open;
    QVERIFY(open.exposed);
    for (const char* character : {"湖", "好", "吗", "口"})
      Mark(open, character);
    FavouritesWindow* favourites = OpenFavourites(open);
    QVERIFY(favourites && favourites->isVisible());
    QTreeWidget* list = favourites->List();
    QCOMPARE(Column(list, 0), (QStringList{"湖", "好", "吗", "口"}));
    QCOMPARE(Column(list, 1), (QStringList{"hú", "hǎo, hào", "ma", "kǒu"}));
    // Stroke counts. Column 3 holds the radical, and 吗 and 口 share 口.
    QCOMPARE(Column(list, 2), (QStringList{"12", "6", "6", "3"}));
    QCOMPARE(Column(list, 3), (QStringList{"氵", "女", "口", "口"}));

    auto* order = favourites->findChild<QComboBox*>("OrderBox");
    order->setCurrentIndex(1);
    // Index 1 sorts by reading: hǎo, hú, kǒu, ma.
    QCOMPARE(Column(list, 0), (QStringList{"好", "湖", "口", "吗"}));
    // Moving rows is turned off while a sort is shown.
    QVERIFY(!favourites->findChild<QPushButton*>("MoveUpButton")->isEnabled());
    order->setCurrentIndex(2);
    // Index 2 sorts by stroke count (3, 6, 6, 12), with 好 before 吗 at 6.
    QCOMPARE(Column(list, 0), (QStringList{"口", "好", "吗", "湖"}));
    order->setCurrentIndex(0);
    QCOMPARE(Column(list, 0), (QStringList{"湖", "好", "吗", "口"}));
  }

  void MovesRemovesAndLooksUpByKeysAndButtons() {
    OpenWindow open;
    QVERIFY(open.exposed);
    for (const char* character : {"湖", "好", "吗", "口"})
      Mark(open, character);
    FavouritesWindow* favourites = OpenFavourites(open);
    QTreeWidget* list = favourites->List();
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1));

    // Ctrl+Down swaps row 1 (好) with row 2, and the current row follows the moved character.
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Column(list, 0), (QStringList{"湖", "吗", "好", "口"}));
    QCOMPARE(favourites->CurrentCharacter(), Gbk("好"));
    QTest::mouseClick(favourites->findChild<QPushButton*>("MoveUpButton"), Qt::LeftButton);
    // Two moves up take 好 from row 2 to row 0.
    QTest::mouseClick(favourites->findChild<QPushButton*>("MoveUpButton"), Qt::LeftButton);
    QCOMPARE(Column(list, 0), (QStringList{"好", "湖", "吗", "口"}));

    // The row after the removed one becomes current.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(Column(list, 0), (QStringList{"湖", "吗", "口"}));
    QCOMPARE(favourites->CurrentCharacter(), Gbk("湖"));
    // Return shows the current character in the main form, where BitBtn15 is checked because 湖 is
    // a favourite.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(open.form.ShownCharacter(), Gbk("湖"));
    QVERIFY(open.window.findChild<QPushButton*>("BitBtn15")->isChecked());

    // The toggle of the main window changes the list at once.
    QTest::mouseClick(open.window.findChild<QPushButton*>("BitBtn15"), Qt::LeftButton);
    QCOMPARE(Column(list, 0), (QStringList{"吗", "口"}));
    QTest::mouseClick(favourites->findChild<QPushButton*>("RemoveButton"), Qt::LeftButton);
    QTest::mouseClick(favourites->findChild<QPushButton*>("RemoveButton"), Qt::LeftButton);
    // The two removals take 吗 and 口. The next click on the empty list is followed by no check, so
    // it only has to return.
    QCOMPARE(list->topLevelItemCount(), 0);
    QTest::mouseClick(favourites->findChild<QPushButton*>("RemoveButton"), Qt::LeftButton);
  }

  void WritesThemOutAndTakesCharactersInWithTheOutcomeShown() {
    OpenWindow open;
    QVERIFY(open.exposed);
    Mark(open, "马");
    Mark(open, "好");
    FavouritesWindow* favourites = OpenFavourites(open);
    auto* status = favourites->findChild<QLabel*>("StatusLine");

    const std::filesystem::path cards = open.dir.Path() / "cards.tsv";
    favourites->ExportTo(cards);
    // Each TSV line holds the character, its readings joined by ", ", and then "veskora".
    QCOMPARE(ReadBytes(cards), std::string("马\tmǎ\tveskora\n好\thǎo, hào\tveskora\n"));
    QVERIFY(status->text().contains(QString::fromStdString(cards.string())));

    const std::filesystem::path text = open.dir.Path() / "text.txt";
    WriteBytes(text, "我们的湖，口口");
    favourites->ImportFrom(text);
    // Of the imported text, 湖 is added once and 口 once despite appearing twice, after the
    // favourites already kept. The status reports the count 2 and names 我们的.
    QCOMPARE(Column(favourites->List(), 0), (QStringList{"马", "好", "湖", "口"}));
    QVERIFY(status->text().contains("2"));
    QVERIFY(status->text().contains("我们的"));

    MessageBoxCatcher catcher;
    catcher.Arm();
    // The .doc extension is refused. The message box names .csv, and the status line repeats its
    // text.
    favourites->ExportTo(open.dir.Path() / "cards.doc");
    QVERIFY(catcher.text.contains(".csv"));
    QCOMPARE(status->text(), catcher.text);
    catcher.Arm();
    // GBK bytes are rejected as not being UTF-8, and the list keeps its four rows.
    WriteBytes(text, Gbk("湖"));
    favourites->ImportFrom(text);
    QVERIFY(catcher.text.contains("UTF-8"));
    QCOMPARE(favourites->List()->topLevelItemCount(), 4);
  }

  // A name without an extension takes the one of the format chosen in the dialog.
  void TheButtonsAskForTheFileInADialog() {
    OpenWindow open;
    QVERIFY(open.exposed);
    Mark(open, "好");
    FavouritesWindow* favourites = OpenFavourites(open);
    // The name "cards" has no extension. With the *.tsv filter chosen, the file is written as
    // cards.tsv.
    ChooseInFileDialog(open.dir.Path() / "cards", "*.tsv");
    QTest::mouseClick(favourites->findChild<QPushButton*>("ExportButton"), Qt::LeftButton);
    QCOMPARE(ReadBytes(open.dir.Path() / "cards.tsv"), std::string("好\thǎo, hào\tveskora\n"));

    WriteBytes(open.dir.Path() / "text.txt", "口");
    ChooseInFileDialog(open.dir.Path() / "text.txt", "*.txt");
    QTest::mouseClick(favourites->findChild<QPushButton*>("ImportButton"), Qt::LeftButton);
    QCOMPARE(Column(favourites->List(), 0), (QStringList{"好", "口"}));
  }
};

QTEST_MAIN(FavouritesWindowTest)
#include "favourites_window_test.moc"
