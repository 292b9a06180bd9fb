// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: what is set is kept, and a file that cannot be read is kept aside, never
// written over, with one notice that says where it went.
#include "app/settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

namespace {

QByteArray Content(const QString& path) {
  // Gives an empty array for a missing or unreadable file, so a comparison with it fails instead
  // of erroring.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& content) {
  // The folder is made first because `init` deletes the whole settings folder before each test.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Test mode puts `UserSettings` under the test configuration folder. The handler collects
    // every notice so the tests can count them.
    SetSettingsNoticeHandler([this](const QString& notice) { notices_ << notice; });
  }

  void init() {
    notices_.clear();
    // Each test starts with no notices and no settings folder.
    QDir(QFileInfo(UserSettings()->fileName()).path()).removeRecursively();
  }

  void LivesInTheTestConfigFolderUnderItsName() {
    const QString file = UserSettings()->fileName();
    QVERIFY2(
        file.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        qPrintable(file));
    QVERIFY2(file.endsWith("/veskora/veskora.conf"), qPrintable(file));
  }

  void KeepsWhatIsSet() {
    {
      auto settings = UserSettings();
      settings->setValue("strokes/grid", "mi");
      QVERIFY(SaveUserSettings(*settings));
    }
    QCOMPARE(UserSettings()->value("strokes/grid").toString(), QString("mi"));
    QVERIFY(Content(UserSettings()->fileName()).contains("[strokes]"));
    // Lets any queued notice arrive before checking that none came.
    QCoreApplication::processEvents();
    QVERIFY(notices_.isEmpty());
  }

  void KeepsADamagedFileAsideAndStartsAfresh() {
    const QString file = UserSettings()->fileName();
    // "[strokes" never closes its section header.
    const QByteArray damaged = "[strokes\ngrid=mi\nnot a setting\n";
    Write(file, damaged);

    auto settings = UserSettings();
    // The unreadable file yields no keys at all, and saving must not overwrite it.
    QCOMPARE(settings->allKeys(), QStringList());
    settings->setValue("strokes/grid", "tian");
    QVERIFY(SaveUserSettings(*settings));

    const QStringList aside =
        QDir(QFileInfo(file).path()).entryList({"veskora.conf.unreadable-*"}, QDir::Files);
    // Exactly one file is set aside, and it holds the damaged bytes unchanged.
    QCOMPARE(aside.size(), 1);
    QCOMPARE(Content(QFileInfo(file).path() + "/" + aside[0]), damaged);
    QCOMPARE(UserSettings()->value("strokes/grid").toString(), QString("tian"));

    // The notice may come later through the event loop, hence the retrying comparison; it must
    // name the file set aside.
    QTRY_COMPARE(notices_.size(), 1);
    QVERIFY2(notices_[0].contains(aside[0]), qPrintable(notices_[0]));
  }

 private:
  QStringList notices_;
};

// No windows here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
