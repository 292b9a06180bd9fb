// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the interface: the design's Chinese for Chinese locales, English for every
// other, and the setting over both; and the window in English, with no Chinese in its captions
// and every caption within its control.
#include "app/interface_language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "open_window.h"
#include "platform/gbk.h"

namespace {

// Han characters and the punctuation of Chinese text.
const QRegularExpression kChinese("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]");

}  // namespace

class InterfaceLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void TheSettingChoosesOverTheLocale_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("warned");
    QTest::newRow("system, Chinese") << "system" << "zh_CN" << true << false;
    QTest::newRow("system, Taiwan") << "system" << "zh_TW" << true << false;
    QTest::newRow("system, English") << "system" << "en_US" << false << false;
    QTest::newRow("system, German") << "system" << "de_DE" << false << false;
    QTest::newRow("system, C") << "system" << "C" << false << false;
    QTest::newRow("Chinese anyway") << "zh_CN" << "en_GB" << true << false;
    QTest::newRow("English anyway") << "en" << "zh_CN" << false << false;
    QTest::newRow("a bad value") << "fr" << "zh_CN" << true << true;
    QTest::newRow("an empty value") << "" << "en_US" << false << true;
  }

  void TheSettingChoosesOverTheLocale() {
    QFETCH(QString, setting);
    QFETCH(QString, locale);
    QFETCH(bool, chinese);
    QFETCH(bool, warned);
    QString warning;
    const InterfaceLanguage language = ChooseInterfaceLanguage(setting, QLocale(locale), &warning);
    QCOMPARE(language == InterfaceLanguage::kChinese, chinese);
    QCOMPARE(!warning.isEmpty(), warned);
  }

  // Every caption of the window fits its control, in the design's Chinese and in English; in
  // English none holds Chinese but the big character of the details panel, which shows a
  // character. The English translations go in last: they stay for the process.
  void CaptionsFitTheirControls_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
  }

  void CaptionsFitTheirControls() {
    QFETCH(bool, english);
    if (english) InstallTranslations(InterfaceLanguage::kEnglish);
    OpenWindow open;
    QVERIFY(open.exposed);
    if (english) {
      QCOMPARE(open.Find<QWidget>("memo1")->property("plainText").toString(), QString("Help（帮助）"));
    }
    for (auto* button : open.window.findChildren<QPushButton*>()) {
      if (!button->isVisible()) continue;
      const int room = button->contentsRect().width() - 4;
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
               qPrintable(button->objectName() + ": " + button->text()));
      if (english) QVERIFY2(!button->text().contains(kChinese), qPrintable(button->text()));
    }
    for (auto* label : open.window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->objectName() == "Label2") continue;
      if (english) QVERIFY2(!label->text().contains(kChinese), qPrintable(label->text()));
    }
    // The details of a character end within the panel, and its variant line clear of the help
    // button over the panel's corner.
    open.window.Dispatch([&] { open.form.LookUp(Gbk("马")); });
    auto* panel = open.Find<QWidget>("Panel1");
    for (const char* name : {"Label2", "Label3", "Label4", "Label7"}) {
      auto* label = open.Find<QLabel>(name);
      QVERIFY2(label->isVisible() && label->geometry().right() < panel->width(), name);
    }
    QVERIFY(open.Find<QLabel>("Label7")->geometry().right() <
            open.Find<QWidget>("BitBtn9")->geometry().left() - panel->x());
    auto* find = open.Find<QComboBox>("Edit2");
    const QString placeholder = find->lineEdit()->placeholderText();
    QVERIFY(find->lineEdit()->fontMetrics().horizontalAdvance(placeholder) <
            find->lineEdit()->width());
    if (english) {
      QVERIFY(!placeholder.contains(kChinese));
      QVERIFY2(!open.window.windowTitle().contains(kChinese),
               qPrintable(open.window.windowTitle()));
    }
  }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
