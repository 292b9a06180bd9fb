// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's own settings where the design leaves room for them: a desktop set to larger text
// opens the window's text larger, and a dark or high-contrast palette takes over the design's
// colours that would vanish into it.
#include <QLabel>
#include <QPushButton>

#include "app/readable_colour.h"
#include "open_window.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kPurple(128, 0, 128);

QPalette PaletteOf(QColor window, QColor text) {
  QPalette palette(window);
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
    palette.setColor(role, window);
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, text);
  return palette;
}

// Sets the application's font or palette for one test and puts the old one back after it.
template <typename Setting, Setting (*get)(), void (*set)(const Setting&)>
struct ApplicationSetting {
  explicit ApplicationSetting(const Setting& setting) : old(get()) { set(setting); }
  ~ApplicationSetting() { set(old); }
  Setting old;
};
QFont AppFont() { return QApplication::font(); }
void SetAppFont(const QFont& font) { QApplication::setFont(font); }
QPalette AppPalette() { return QApplication::palette(); }
void SetAppPalette(const QPalette& palette) { QApplication::setPalette(palette); }
using ApplicationFont = ApplicationSetting<QFont, AppFont, SetAppFont>;
using ApplicationPalette = ApplicationSetting<QPalette, AppPalette, SetAppPalette>;

}  // namespace

class DesktopSettingsTest : public QObject {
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

  void DesignColoursGiveWayWhereThePaletteWouldSwallowThem_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("buttons");
    QTest::addColumn<QColor>("hints");
    QTest::addColumn<QColor>("details");
    const QColor paleText(240, 240, 240);
    QTest::addRow("light") << PaletteOf(QColor(239, 239, 239), Qt::black) << kRed << kBlue
                           << kPurple;
    QTest::addRow("high contrast, black on white")
        << PaletteOf(Qt::white, Qt::black) << kRed << kBlue << kPurple;
    QTest::addRow("high contrast, white on black")
        << PaletteOf(Qt::black, Qt::white) << kRed << QColor(Qt::white) << QColor(Qt::white);
    QTest::addRow("dark") << PaletteOf(QColor(48, 48, 48), paleText) << kRed << paleText
                          << paleText;
  }

  void DesignColoursGiveWayWhereThePaletteWouldSwallowThem() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, buttons);
    QFETCH(QColor, hints);
    QFETCH(QColor, details);
    OpenWindow open;
    QVERIFY(open.exposed);
    // The desktop changes its palette while the window is open.
    ApplicationPalette desktop(palette);
    QTRY_COMPARE(open.window.palette().color(QPalette::Window), palette.color(QPalette::Window));
    QCOMPARE(open.Find<QPushButton>("BitBtn1")->palette().color(QPalette::ButtonText), buttons);
    QCOMPARE(open.Find<QLabel>("Label1")->palette().color(QPalette::WindowText), hints);
    QCOMPARE(open.Find<QLabel>("Label2")->palette().color(QPalette::WindowText), details);
    QCOMPARE(open.Find<QLabel>("Label5")->palette().color(QPalette::WindowText),
             palette.color(QPalette::WindowText));
  }

  void ContrastRatios() {
    struct Case {
      QColor a;
      QColor b;
      double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21},
        {Qt::white, Qt::black, 21},
        {kRed, kRed, 1},
        {kRed, Qt::white, 4.0},
        {kBlue, Qt::black, 2.44},
        {QColor(119, 119, 119), Qt::white, 4.48},
    };
    for (const Case& c : cases) {
      QVERIFY2(std::abs(ContrastRatio(c.a, c.b) - c.ratio) < 0.01,
               qPrintable(QString("%1 on %2: %3").arg(c.a.name(), c.b.name())
                              .arg(ContrastRatio(c.a, c.b))));
    }
  }
};

QTEST_MAIN(DesktopSettingsTest)
#include "desktop_settings_test.moc"
