// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's text size where the design leaves room for it: a desktop set to larger text opens
// the window's text larger.
#include <QPushButton>

#include "open_window.h"

namespace {

// Sets the application's font for one test and puts the old one back after it.
struct ApplicationFont {
  explicit ApplicationFont(const QFont& font) : old(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~ApplicationFont() { QApplication::setFont(old); }
  QFont old;
};

}  // namespace

class DesktopTextSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void TheWindowOpensAtTheDesktopsTextSize_data() {
    QTest::addColumn<QFont>("desktopFont");
    QTest::addColumn<int>("zoom");
    auto points = [](double size) {
      QFont font("DejaVu Sans");
      font.setPointSizeF(size);
      return font;
    };
    auto pixels = [](int size) {
      QFont font("DejaVu Sans");
      font.setPixelSize(size);
      return font;
    };
    // The design's text is 15 pixels high, 11.25 points.
    QTest::addRow("9 pt") << points(9) << 100;
    QTest::addRow("11 pt, a usual desktop") << points(11) << 100;
    QTest::addRow("12 pt") << points(12) << 110;
    QTest::addRow("14 pt") << points(14) << 125;
    QTest::addRow("20 px") << pixels(20) << 125;
    QTest::addRow("30 px") << pixels(30) << 200;
    QTest::addRow("60 px, beyond the largest step") << pixels(60) << 300;
  }

  void TheWindowOpensAtTheDesktopsTextSize() {
    QFETCH(QFont, desktopFont);
    QFETCH(int, zoom);
    ApplicationFont font(desktopFont);
    OpenWindow open;
    QVERIFY(open.exposed);
    QCOMPARE(open.window.Zoom(), zoom);
    // The controls keep their design places and fonts; the grid's text grows.
    auto* button = open.Find<QPushButton>("BitBtn1");
    QCOMPARE(button->geometry(), QRect(8, 640, 89, 25));
    QCOMPARE(button->font().pixelSize(), 15);
    // The zoom keys go from there, and Ctrl+0 comes back to it.
    QTest::keyClick(&open.window, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(open.window.Zoom() < zoom);
    QTest::keyClick(&open.window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(open.window.Zoom(), zoom);
  }
};

QTEST_MAIN(DesktopTextSizeTest)
#include "desktop_text_size_test.moc"
