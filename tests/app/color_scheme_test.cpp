// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The light and the dark colours: every text readable on its background, the setting's values,
// and the window following a change of scheme at once.
#include "app/color_scheme.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include "open_window.h"

namespace {

// One foreground colour and the background it is drawn on; what names the pair, so a failed check
// says which of the twelve pairs fell short.
struct TextOnBackground {
  const char* what;
  QColor text;
  QColor background;
};

// Gathers the pairs of one scheme from three sources: its Qt palette, its design colours and its
// paper colours. Each design colour is set against the palette role it sits on: the blue and
// purple against Window, the red against Button.
std::vector<TextOnBackground> TextsOf(ColorScheme scheme) {
  const QPalette palette = PaletteOf(scheme);
  const DesignColours design = DesignColoursOf(scheme);
  const PaperColours paper = PaperColoursOf(scheme);
  auto colour = [&](QPalette::ColorRole role) { return palette.color(role); };
  return {
      {"the hint lines' blue", design.blue, colour(QPalette::Window)},
      {"the buttons' red", design.red, colour(QPalette::Button)},
      {"the details panel's purple", design.purple, colour(QPalette::Window)},
      {"the grid's cells", colour(QPalette::Text), colour(QPalette::Base)},
      {"the grid's header rows", colour(QPalette::Text), colour(QPalette::Button)},
      {"the current cell", colour(QPalette::HighlightedText), colour(QPalette::Highlight)},
      {"the window's text", colour(QPalette::WindowText), colour(QPalette::Window)},
      {"a notice", colour(QPalette::ToolTipText), colour(QPalette::ToolTipBase)},
      {"the strokes' ink", paper.ink, paper.paper},
      {"the radical's red", paper.radical, paper.paper},
      {"the guide grid's lines", paper.guide, paper.paper},
      {"the stroke numbers", paper.number, paper.paper},
  };
}

}  // namespace

class ColorSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode sends whatever QStandardPaths hands out for writing to Qt's test folders, so
  // settings that ChooseColorScheme keeps do not reach the user's own configuration.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // One run per scheme, so a failure names the scheme as well as the pair.
  void EveryTextStandsOutFromItsBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void EveryTextStandsOutFromItsBackground() {
    QFETCH(bool, dark);
    const ColorScheme scheme = dark ? ColorScheme::kDark : ColorScheme::kLight;
    // SchemeOf must read back the scheme that PaletteOf built, or the window could take this
    // palette for the other scheme.
    QCOMPARE(SchemeOf(PaletteOf(scheme)), scheme);
    for (const auto& [what, text, background] : TextsOf(scheme)) {
      // The ratio runs from 1 for equal colours to 21 for black on white, and 4.5 is WCAG's AA
      // minimum for normal text. A pair at 3.99 fails with a message such as "the buttons' red:
      // 3.99".
      const double ratio = ContrastRatio(text, background);
      QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(what).arg(ratio)));
    }
  }

  // The strokes to come are a preview: told apart from the paper and from the written ink as
  // WCAG asks of the parts of a picture, in both schemes.
  void TheStrokesToComeStandApartFromPaperAndInk() {
    for (ColorScheme scheme : {ColorScheme::kLight, ColorScheme::kDark}) {
      const PaperColours paper = PaperColoursOf(scheme);
      // 3 is WCAG's minimum for graphical parts. It is checked against both the paper and the ink,
      // so a pending stroke neither fades into the page nor looks already written.
      QVERIFY(ContrastRatio(paper.pending, paper.paper) >= 3);
      QVERIFY(ContrastRatio(paper.pending, paper.ink) >= 3);
    }
  }

  void ContrastIsMeasuredAsWcagDoes() {
    // With relative luminances L1 ≥ L2 the ratio is (L1 + 0.05) / (L2 + 0.05). White has luminance
    // 1 and black 0, so 1.05 / 0.05 = 21, and equal colours give 1.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    // Pure red has luminance 0.2126, so 1.05 / 0.2626 ≈ 3.998. Red text on white falls below 4.5,
    // and the tolerance absorbs the rounding.
    QVERIFY(qAbs(ContrastRatio(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
    // 118 / 255 linearises through the sRGB curve to a luminance of about 0.181, and 1.05 / 0.231
    // ≈ 4.54, just above 4.5. Grey 119 gives about 4.48, so this value checks the curve right at
    // the threshold.
    QVERIFY(qAbs(ContrastRatio(QColor(118, 118, 118), Qt::white) - 4.54) < 0.01);
  }

  // Matching is case-sensitive: "Dark" is not "dark". It and the empty value both fall back to
  // kSystem and produce a warning.
  void TheSettingsValuesAndABadOne_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("warned");
    QTest::newRow("system") << "system" << int(ColorSchemeChoice::kSystem) << false;
    QTest::newRow("light") << "light" << int(ColorSchemeChoice::kLight) << false;
    QTest::newRow("dark") << "dark" << int(ColorSchemeChoice::kDark) << false;
    QTest::newRow("Dark") << "Dark" << int(ColorSchemeChoice::kSystem) << true;
    QTest::newRow("empty") << "" << int(ColorSchemeChoice::kSystem) << true;
  }

  void TheSettingsValuesAndABadOne() {
    QFETCH(QString, value);
    QFETCH(int, choice);
    QFETCH(bool, warned);
    QString warning;
    // The parse returns a choice even for a bad value and reports the problem only through the
    // warning string.
    QCOMPARE(int(ParseColorSchemeChoice(value, &warning)), choice);
    QCOMPARE(!warning.isEmpty(), warned);
    // For accepted values the name of the parsed choice must give back the exact string, so a
    // saved setting reads back unchanged. Passing nullptr for the warning is used here only with
    // valid values.
    if (!warned) QCOMPARE(ColorSchemeChoiceName(ParseColorSchemeChoice(value, nullptr)), value);
  }

  // A choice in the window is kept and shown at once, and the design's colours follow it.
  void TheWindowFollowsAChangeOfSchemeAtOnce() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* button = open.Find<QPushButton>("BitBtn1");
    auto* hint = open.Find<QLabel>("Label1");
    // Dark comes first and light second, so at least one step is a real change whatever scheme the
    // window opened in.
    for (auto [choice, scheme] : {std::pair{ColorSchemeChoice::kDark, ColorScheme::kDark},
                                  {ColorSchemeChoice::kLight, ColorScheme::kLight}}) {
      ChooseColorScheme(choice);
      // The choice is saved as the setting, not only applied.
      QCOMPARE(ColorSchemeChoiceOfSettings(), choice);
      // The application palette has switched by the time ChooseColorScheme returns, with no event
      // processing between.
      QCOMPARE(SchemeOf(QApplication::palette()), scheme);
      // The widgets' own palettes must carry the new scheme's design colours too; an application
      // palette change alone would leave the button's red and the label's blue as they were.
      QCOMPARE(button->palette().color(QPalette::ButtonText), DesignColoursOf(scheme).red);
      QCOMPARE(hint->palette().color(QPalette::WindowText), DesignColoursOf(scheme).blue);
    }
  }
};

// A full QApplication, because the last test opens the window.
QTEST_MAIN(ColorSchemeTest)
#include "color_scheme_test.moc"
