// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history window: the characters looked up, newest first with their day, looked up again by
// Enter or a double-click, and cleared once the user agrees.
#include "app/history_window.h"

#include <QPushButton>
#include <QTreeWidget>

#include "open_window.h"
#include "platform/gbk.h"
#include "state/character_lists.h"

namespace {

// Answers the next question box with `button`.
void Answer(QMessageBox::StandardButton button) {
  QTimer::singleShot(10, [button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return Answer(button);
    box->button(button)->click();
  });
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void ListsTheCharactersLookedUpAndLooksOneUpAgain() {
    OpenWindow open;
    QVERIFY(open.exposed);
    for (const char* query : {"好", "口", "6", "马"}) {
      open.window.Dispatch([&] { open.form.LookUp(Gbk(query)); });
    }
    QTest::keyClick(&open.window, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    auto* history = open.window.findChild<HistoryWindow*>("History1");
    QVERIFY(history);
    QVERIFY(history->isVisible());
    QVERIFY(!history->accessibleName().isEmpty());
    QTreeWidget* list = history->List();
    QCOMPARE(Column(list, 0), (QStringList{"马", "口", "好"}));
    QCOMPARE(Column(list, 1),
             (QStringList{} << QString::fromStdString(Today()) << QString::fromStdString(Today())
                            << QString::fromStdString(Today())));

    // Enter looks the current one up; it then stands first.
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(2));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(open.form.ShownCharacter(), Gbk("好"));
    QCOMPARE(Column(list, 0), (QStringList{"好", "马", "口"}));
    QCOMPARE(history->CurrentCharacter(), Gbk("好"));

    // So does a double-click, and the window's button.
    const QRect row = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(open.form.ShownCharacter(), Gbk("口"));
    list->setCurrentItem(list->topLevelItem(2));
    QTest::mouseClick(history->findChild<QPushButton*>("LookUpButton"), Qt::LeftButton);
    QCOMPARE(open.form.ShownCharacter(), Gbk("马"));

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!history->isVisible());
    // The button opens it again.
    QTest::mouseClick(open.window.findChild<QPushButton*>("BitBtn13"), Qt::LeftButton);
    QVERIFY(history->isVisible());
  }

  void ClearsTheListOnlyWhenTheUserAgrees() {
    OpenWindow open;
    QVERIFY(open.exposed);
    open.window.Dispatch([&] { open.form.LookUp(Gbk("好")); });
    QTest::mouseClick(open.window.findChild<QPushButton*>("BitBtn13"), Qt::LeftButton);
    auto* history = open.window.findChild<HistoryWindow*>("History1");
    auto* clear = history->findChild<QPushButton*>("ClearButton");
    QVERIFY(!clear->accessibleDescription().isEmpty());

    Answer(QMessageBox::No);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(history->List()->topLevelItemCount(), 1);
    Answer(QMessageBox::Yes);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(history->List()->topLevelItemCount(), 0);
    QVERIFY(open.form.History1.Characters().empty());
  }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
