// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: which task it names, and the program itself run for each task with no
// display, in a home of the test's own.
#include "app/command_line.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/gbk.h"
#include "support/disk_files.h"
#include "support/small_dictionary.h"
#include "support/temp_dir.h"

namespace {

// Outcome of one run of the program. exitCode is -1 when the process crashed or did not finish.
struct Run {
  int exitCode;
  QString out;
  QString errors;
};

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test function gets a new data folder holding the small dictionary and a new, empty home,
  // so favourites kept by one test never reach the next.
  void init() {
    data_.emplace();
    home_.emplace();
    QVERIFY(home_->isValid());
    WriteSmallDictionary(*data_);
  }
  // Destroying the optionals removes both folders before the next init makes new ones.
  void cleanup() {
    data_.reset();
    home_.reset();
  }

  void NamesTheTaskByTheFirstArgumentOnly() {
    using Task = CommandLine::Task;
    // text is compared for every case but is set only by the --practice-sheet rows.
    struct Case {
      std::vector<const char*> arguments;
      Task task;
      std::string file;
      std::string text = {};
    };
    // An option counts only as the first argument: after Qt's own -platform or -style the window
    // opens and the rest is left to Qt. Each task takes an exact number of arguments, and one too
    // few or too many gives kWrongUse. An empty text for --practice-sheet is still accepted.
    const Case cases[] = {
        {{"veskora"}, Task::kWindow, ""},
        {{"veskora", "-platform", "offscreen"}, Task::kWindow, ""},
        {{"veskora", "--export-favourites", "cards.csv"}, Task::kExportFavourites, "cards.csv"},
        {{"veskora", "--import-favourites", "文章.txt"}, Task::kImportFavourites, "文章.txt"},
        {{"veskora", "--export-favourites"}, Task::kWrongUse, ""},
        {{"veskora", "--import-favourites", "a.txt", "b.txt"}, Task::kWrongUse, ""},
        {{"veskora", "-platform", "offscreen", "--export-favourites", "a.txt"}, Task::kWindow, ""},
        {{"veskora", "--practice-sheet", "你好", "a.pdf"}, Task::kPracticeSheet, "a.pdf", "你好"},
        {{"veskora", "--practice-sheet", "", "a.pdf"}, Task::kPracticeSheet, "a.pdf", ""},
        {{"veskora", "--practice-sheet", "你好"}, Task::kWrongUse, ""},
        {{"veskora", "--practice-sheet", "你", "a.pdf", "b"}, Task::kWrongUse, ""},
        {{"veskora", "-style", "fusion", "--practice-sheet", "你", "a.pdf"}, Task::kWindow, ""},
    };
    for (const Case& c : cases) {
      // The count and the pointers are built as argc and argv would be, straight from the vector.
      const CommandLine command =
          ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data());
      QCOMPARE(command.task, c.task);
      QCOMPARE(command.file, c.file);
      QCOMPARE(command.text, c.text);
    }
  }

  // Of "我的湖：好好学习，马口。" only 湖, 好, 马 and 口 are in the small dictionary. The repeated 好 counts once,
  // so 4 are kept, and the characters the dictionary lacks are reported on standard error.
  void TakesCharactersInAndWritesEveryFormatOut() {
    WriteBytes(data_->Path() / "text.txt", "我的湖：好好学习，马口。");
    Run run = Program({"--import-favourites", "text.txt"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("4"), qPrintable(run.out));
    QVERIFY2(run.errors.contains("我的学习"), qPrintable(run.errors));
    const std::filesystem::path kept = FavouritesFile();
    // Each kept character starts a line of the favourites file and is followed by a tab.
    QVERIFY(ReadBytes(kept).find("湖\t") != std::string::npos);

    // Importing the same text again adds 0 characters, while the output still shows the 4 held.
    run = Program({"--import-favourites", "text.txt"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("0") && run.out.contains("4"), qPrintable(run.out));

    // The format follows the extension. .txt gives one character per line in the order first seen.
    QCOMPARE(Program({"--export-favourites", "list.txt"}).exitCode, 0);
    QCOMPARE(ReadBytes(data_->Path() / "list.txt"), std::string("湖\n好\n马\n口\n"));
    QCOMPARE(Program({"--export-favourites", "cards.csv"}).exitCode, 0);
    // .csv gives a header row and CRLF line ends. The row for 湖 carries its pinyin, 12 strokes,
    // radical 氵 and code point U+6E56.
    QVERIFY(ReadBytes(data_->Path() / "cards.csv")
                .starts_with(
                    "character,pinyin,strokes,radical,codepoint,meaning\r\n湖,hú,12,氵,U+6E56,"));
    QCOMPARE(Program({"--export-favourites", "cards.tsv"}).exitCode, 0);
    // .tsv separates with tabs, ends lines with LF and has no header.
    QVERIFY(ReadBytes(data_->Path() / "cards.tsv").starts_with("湖\thú\tveskora\n"));
  }

  // The launcher runs the program in the data folder and says where it was started.
  void RelativeNamesAreTakenFromWhereTheLauncherWasStarted() {
    // The program still runs in the data folder, but VESKORA_CALLED_FROM names this other folder,
    // and relative names are taken from it both for reading and for writing.
    const TempWorkingDir elsewhere;
    WriteBytes(elsewhere.Path() / "text.txt", "口");
    QCOMPARE(Program({"--import-favourites", "text.txt"}, elsewhere.Path()).exitCode, 0);
    QCOMPARE(Program({"--export-favourites", "out.txt"}, elsewhere.Path()).exitCode, 0);
    QCOMPARE(ReadBytes(elsewhere.Path() / "out.txt"), std::string("口\n"));
    // Nothing lands in the program's working directory.
    QVERIFY(!std::filesystem::exists(data_->Path() / "out.txt"));
  }

  // Exit status 1 means a file or the data failed, and 2 means wrong use (an unknown extension or
  // a missing argument). Each message names the thing that failed.
  void EveryFailureIsToldAndEndsWithAnExitStatus() {
    // GBK bytes are not valid UTF-8, so the import refuses the file and says that UTF-8 is
    // expected.
    WriteBytes(data_->Path() / "gbk.txt", Gbk("你好"));
    struct Case {
      QStringList arguments;
      int exitCode;
      const char* told;
    };
    const Case cases[] = {
        {{"--import-favourites", "missing.txt"}, 1, "missing.txt"},
        {{"--import-favourites", "gbk.txt"}, 1, "UTF-8"},
        {{"--import-favourites", "."}, 1, "."},
        {{"--export-favourites", "cards.doc"}, 2, ".csv"},
        {{"--export-favourites", "no folder/list.txt"}, 1, "no folder/list.txt"},
        {{"--export-favourites"}, 2, "--export-favourites"},
    };
    for (const Case& c : cases) {
      const Run run = Program(c.arguments);
      QCOMPARE(run.exitCode, c.exitCode);
      QVERIFY2(run.errors.contains(c.told), qPrintable(run.errors));
    }
    // Without its data the program cannot tell characters from the dictionary's.
    std::filesystem::remove(data_->Path() / "veskjnm.mwt");
    WriteBytes(data_->Path() / "text.txt", "好");
    const Run run = Program({"--import-favourites", "text.txt"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("veskjnm.mwt"), qPrintable(run.errors));
  }

  // A favourites file that cannot be read is kept aside, and no export pretends it was empty.
  void ADamagedFavouritesFileIsKeptAsideAndTheExportFails() {
    // Places a favourites file the program does not accept. The export moves it aside under a name
    // holding ".unreadable-" and ends with status 1 without writing list.txt. The next run finds
    // no favourites file and exports an empty list, ending with 0.
    std::filesystem::create_directories(FavouritesFile().parent_path());
    WriteBytes(FavouritesFile(), "veskora-favourites 1\n好\n");
    const Run run = Program({"--export-favourites", "list.txt"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(".unreadable-"), qPrintable(run.errors));
    QVERIFY(!std::filesystem::exists(data_->Path() / "list.txt"));
    QCOMPARE(Program({"--export-favourites", "list.txt"}).exitCode, 0);
  }

 private:
  // The favourites file of the test's home: $XDG_DATA_HOME/Veskora/favourites.txt.
  std::filesystem::path FavouritesFile() const {
    // Must match the XDG_DATA_HOME that Program sets, or the test would look in a different place
    // from the program.
    return std::filesystem::path(home_->path().toStdString()) / "data" / "Veskora" /
           "favourites.txt";
  }

  Run Program(const QStringList& arguments, const std::filesystem::path& calledFrom = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without display variables the program cannot reach a desktop and must do its task headless.
    // Removing VESKORA_CALLED_FROM keeps a value from the outer environment out of runs that pass
    // no calledFrom. XDG_CONFIG_HOME is dropped and not set again, so configuration falls under
    // the test's HOME.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_STATE_HOME", "VESKORA_CALLED_FROM"}) {
      environment.remove(name);
    }
    environment.insert("HOME", home_->path());
    environment.insert("XDG_DATA_HOME", home_->path() + "/data");
    environment.insert("XDG_STATE_HOME", home_->path() + "/state");
    if (!calledFrom.empty()) {
      environment.insert("VESKORA_CALLED_FROM", QString::fromStdString(calledFrom.string()));
    }
    program.setProcessEnvironment(environment);
    // Runs in the data folder, where the dictionary files were written.
    program.setWorkingDirectory(QString::fromStdString(data_->Path().string()));
    program.start(VESKORA_PROGRAM, arguments);
    // A hang costs at most 60 seconds and shows "did not finish" in the failure message.
    if (!program.waitForFinished(60000)) return {-1, {}, "did not finish"};
    // A crash reports -1 whatever exit code the process left. Both streams are decoded as UTF-8.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
  }

  // Held in optionals so init and cleanup can make and remove them around every test function,
  // while the test object lives through all of them.
  std::optional<TempWorkingDir> data_;
  std::optional<QTemporaryDir> home_;
};

// Only a QCoreApplication, since parsing and child processes need no widgets.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
