// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's state is kept, that the window reads none of it to start, and what the user is
// told of a file that cannot be read.
#include "app/user_state.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include "open_window.h"
#include "platform/gbk.h"
#include "support/disk_files.h"

// Closes every message box as soon as it shows, for as long as it lives, and keeps their texts.
struct MessageBoxRecorder {
  MessageBoxRecorder() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      box->accept();
    });
    timer.start(10);
  }
  QTimer timer;
  QStringList texts;
};

class UserStateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(stateHome_.isValid());
    qputenv("XDG_STATE_HOME", stateHome_.path().toUtf8());
  }

  void init() {
    std::filesystem::remove_all(FavouritesFile().parent_path());
    std::filesystem::remove_all(HistoryFile().parent_path());
  }

  void TheFilesLiveInTheirXdgFolders() {
    QCOMPARE(QString::fromStdString(FavouritesFile().string()),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/favourites.txt");
    QCOMPARE(QString::fromStdString(HistoryFile().string()),
             stateHome_.path() + "/veskora/history.txt");
    QCOMPARE(StateHome("/home/u/state", "/home/u/.local/state"), QString("/home/u/state"));
    // The XDG rules ignore a relative path, as an unset variable.
    QCOMPARE(StateHome("state", "/home/u/.local/state"), QString("/home/u/.local/state"));
    QCOMPARE(StateHome("", "/home/u/.local/state"), QString("/home/u/.local/state"));
  }

  // Nothing is read to start or to paint; a damaged file is found when a list is first needed,
  // kept aside, and the user told once, for each file, where it went.
  void StartUpReadsNoStateAndADamagedFileIsToldOnce() {
    const std::filesystem::path favourites = FavouritesFile();
    const std::filesystem::path history = HistoryFile();
    std::filesystem::create_directories(favourites.parent_path());
    std::filesystem::create_directories(history.parent_path());
    WriteBytes(favourites, "veskora-favourites 9\n");
    WriteBytes(history, "veskora-history 1\n好\n");

    MessageBoxRecorder boxes;
    const QStringList& told = boxes.texts;
    OpenWindow open([&] { KeepUserState(open.form); });
    QVERIFY(open.exposed);
    QTest::qWait(50);
    QCOMPARE(ReadBytes(favourites), std::string("veskora-favourites 9\n"));
    QCOMPARE(ReadBytes(history), std::string("veskora-history 1\n好\n"));
    QVERIFY(told.isEmpty());

    open.window.Dispatch([&] { open.form.LookUp(Gbk("好")); });
    QTRY_COMPARE(told.size(), 2);
    QTest::qWait(100);
    QCOMPARE(told.size(), 2);
    const QStringList aside = {QString::fromStdString(favourites.string()) + ".unreadable-",
                               QString::fromStdString(history.string()) + ".unreadable-"};
    for (const QString& start : aside) {
      QVERIFY2(told.filter(start).size() == 1, qPrintable(told.join('\n')));
    }
    QVERIFY(told.filter("更新版本").size() == 1);
    QVERIFY(told.filter("第 2 行").size() == 1);
    // The look-up is kept in a new file; the old one is aside, as it was.
    QVERIFY(ReadBytes(history).find("好\t") != std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(history.parent_path())) {
      if (entry.path() != history) {
        QCOMPARE(ReadBytes(entry.path()), std::string("veskora-history 1\n好\n"));
      }
    }

    // Nothing more is told, however often the lists are used.
    open.window.Dispatch([&] {
      open.form.LookUp(Gbk("口"));
      open.form.BitBtn15Click();
    });
    QTest::qWait(100);
    QCOMPARE(told.size(), 2);
  }

  void AFolderThatCannotBeWrittenIsToldOnceAndTheWindowWorksOn() {
    QTemporaryDir home;
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    // A file where the state folder would be: no user can write there.
    const std::string blocked = home.filePath("state").toStdString();
    WriteBytes(blocked, "a file");
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(blocked));
    MessageBoxRecorder boxes;
    OpenWindow open([&] { KeepUserState(open.form); });
    qputenv("XDG_STATE_HOME", stateHome);
    open.window.Dispatch([&] { open.form.LookUp(Gbk("好")); });
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QString::fromStdString(blocked)), qPrintable(boxes.texts[0]));
    open.window.Dispatch([&] { open.form.LookUp(Gbk("口")); });
    QTest::qWait(100);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(open.form.History1.Characters().size(), 2u);
  }

 private:
  QTemporaryDir stateHome_;
};

QTEST_MAIN(UserStateTest)
#include "user_state_test.moc"
