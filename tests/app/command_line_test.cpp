// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: a job's option first with exactly its arguments, or the window, which leaves
// every other option to Qt.
#include "app/command_line.h"

#include <QtTest>

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void TellsTheJobAndItsArguments_data() {
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<int>("job");
    QTest::addColumn<QStringList>("arguments");
    using Job = CommandLine::Job;
    QTest::newRow("nothing") << QStringList{} << int(Job::kOpenWindow) << QStringList{};
    QTest::newRow("Qt's own options")
        << QStringList{"-platform", "offscreen"} << int(Job::kOpenWindow) << QStringList{};
    QTest::newRow("a sheet") << QStringList{"--practice-sheet", "你好", "a.pdf"}
                             << int(Job::kPracticeSheet) << QStringList{"你好", "a.pdf"};
    QTest::newRow("an empty text") << QStringList{"--practice-sheet", "", "a.pdf"}
                                   << int(Job::kPracticeSheet) << QStringList{"", "a.pdf"};
    QTest::newRow("too few") << QStringList{"--practice-sheet", "你好"} << int(Job::kWrongUse)
                             << QStringList{};
    QTest::newRow("too many") << QStringList{"--practice-sheet", "你", "a.pdf", "b"}
                              << int(Job::kWrongUse) << QStringList{};
    QTest::newRow("not first") << QStringList{"-style", "--practice-sheet", "你", "a.pdf"}
                               << int(Job::kOpenWindow) << QStringList{};
  }
  void TellsTheJobAndItsArguments() {
    QFETCH(QStringList, line);
    QFETCH(int, job);
    QFETCH(QStringList, arguments);
    std::vector<std::string> kept = {"veskora"};
    for (const QString& word : line)
      kept.push_back(word.toStdString());
    std::vector<const char*> argv;
    for (const std::string& word : kept)
      argv.push_back(word.c_str());
    const CommandLine command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(int(command.job), job);
    QStringList got;
    for (const std::string& argument : command.arguments)
      got << QString::fromStdString(argument);
    QCOMPARE(got, arguments);
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
