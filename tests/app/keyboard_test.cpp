// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window used from the keyboard alone: Tab walks through every control that takes the
// keyboard, each once, and Shift+Tab walks back the same way.
#include <QLabel>
#include <QStandardPaths>

#include "app/stroke_order_window.h"
#include "open_window.h"
#include "platform/gbk.h"

namespace {

// The controls of a window that Tab should reach: those shown that take the keyboard by Tab, the
// window itself among them when it does. Parts of a control (a combo box's line edit, a scroll
// bar) carry Qt's names or none.
QStringList ControlsTakingTab(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  QStringList controls;
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || !widget->isVisible() ||
        !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
        widget->window() != window) {
      continue;
    }
    controls << name;
  }
  return controls;
}

// The controls that `key` (Tab or Shift+Tab) passes through from `first` until it comes back.
QStringList Walk(QWidget* first, Qt::KeyboardModifiers modifiers) {
  first->setFocus(Qt::TabFocusReason);
  QStringList walked;
  QWidget* start = QApplication::focusWidget();
  if (!start) return walked;
  do {
    walked << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
  } while (QApplication::focusWidget() && QApplication::focusWidget() != start &&
           walked.size() <= 100);
  return walked;
}

void CheckTheWalks(QWidget* window, QWidget* first) {
  const QStringList controls = ControlsTakingTab(window);
  QVERIFY(!controls.isEmpty());
  const QStringList forth = Walk(first, Qt::NoModifier);
  QCOMPARE(forth.size(), controls.size());  // each once, then back at the first
  for (const QString& control : controls) QVERIFY2(forth.contains(control), qPrintable(control));
  QStringList back = Walk(first, Qt::ShiftModifier);
  std::reverse(back.begin() + 1, back.end());
  QCOMPARE(back, forth);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void TabReachesEveryControlOfTheMainWindow() {
    OpenWindow open;
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    CheckTheWalks(&open.window, open.Find<QWidget>("BitBtn1"));
    // The design's order, with the find box after the component box and the buttons of its row
    // after it; back, forward and the favourite toggle have nothing to do yet and are passed by.
    QCOMPARE(Walk(open.Find<QWidget>("BitBtn1"), Qt::NoModifier),
             (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6",
                          "BitBtn7", "StringGrid1", "memo1", "Edit1", "Edit2", "BitBtn12",
                          "BitBtn13", "BitBtn14", "BitBtn8", "BitBtn9"}));
  }

  // The stroke-order window is the main window's child, whose controls share its focus chain:
  // Tab goes round each window's own.
  void TabStaysInEachWindowWhenTheStrokeOrderIsOpen() {
    OpenWindow open;
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    QTest::keyClick(&open.window, Qt::Key_B, Qt::ControlModifier);
    auto* view = open.Find<StrokeOrderWindow>("StrokeOrder1");
    QVERIFY(view);
    view->activateWindow();
    QTRY_VERIFY(view->isActiveWindow());
    CheckTheWalks(view, view);
    QCOMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Escape);  // the key still reaches it, and closes it
    QVERIFY(!view->isVisible());

    view->show();
    open.window.activateWindow();
    QTRY_VERIFY(open.window.isActiveWindow());
    CheckTheWalks(&open.window, open.Find<QWidget>("BitBtn1"));
  }

  // The other windows beside the main window, each opened by its key: Tab goes round its own
  // controls, each once, and Shift+Tab back.
  void TabGoesRoundEachWindowOpenedByAKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("window");
    const int control = int(Qt::ControlModifier);
    const int controlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("handwriting pad") << int(Qt::Key_E) << control << "HandwritingPad1";
    QTest::newRow("history") << int(Qt::Key_H) << controlShift << "History1";
    QTest::newRow("favourites") << int(Qt::Key_O) << controlShift << "Favourites1";
  }

  void TabGoesRoundEachWindowOpenedByAKey() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, window);
    QStandardPaths::setTestModeEnabled(true);
    OpenWindow open;
    QVERIFY(QTest::qWaitForWindowActive(&open.window));
    QTest::keyClick(&open.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    auto* opened = open.window.findChild<QWidget*>(window);
    QVERIFY(opened && opened->isVisible());
    opened->activateWindow();
    QTRY_VERIFY(opened->isActiveWindow());
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first && first->window() == opened);
    CheckTheWalks(opened, first);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
