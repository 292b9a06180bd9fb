// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a data folder with one file broken in turn: missing, empty, cut inside a two-byte
// character, arbitrary bytes, or a folder in its place. The window opens with exactly the error
// boxes that the broken file gives at start-up, and then every button, a double-click on the
// first record cell of every view and the stroke order of the last character shown work with no
// other box than those the broken file gives.
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/grid_widget.h"
#include "open_window.h"
#include "platform/files.h"
#include "platform/gbk.h"

namespace {

enum class Damage { kMissing, kEmpty, kCutInsideCharacter, kArbitraryBytes, kFolder };

// Every modal box while it lives, closed as soon as it shows.
class BoxRecorder {
 public:
  BoxRecorder() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->text();
      box->accept();
    });
    timer_.start();
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// The text a file holds before the scramble: a cut inside a character is found in it, and a cut
// of the scrambled bytes at the same length is the same cut of the text.
Text PlainText(const DataFile& file) {
  if (file.name == "veskjnm.mwt") return SmallDatabaseText();
  if (file.name == "veskjf.mwt") return SmallVariantTableText();
  return file.bytes;
}

// Fixed, so that the boxes they give are always the same.
std::string ArbitraryBytes() {
  std::mt19937 generator(9);
  std::string bytes(512, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
  return bytes;
}

// Breaks a file of the small dictionary in the working directory.
void Break(const DataFile& file, Damage damage) {
  const std::filesystem::path path = DiskPath(file.name);
  std::filesystem::remove(path);
  const auto write = [&](std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
  };
  switch (damage) {
    case Damage::kMissing:
      break;
    case Damage::kEmpty:
      write("");
      break;
    case Damage::kCutInsideCharacter: {
      const Text plain = PlainText(file);
      size_t lead = 0;
      while (!IsGbkLeadByte(static_cast<unsigned char>(plain.at(lead)))) ++lead;
      write(std::string_view(file.bytes).substr(0, lead + 1));
      break;
    }
    case Damage::kArbitraryBytes:
      write(ArbitraryBytes());
      break;
    case Damage::kFolder:
      std::filesystem::create_directory(path);
      break;
  }
}

// The boxes one broken file gives, as patterns of their whole texts: at start-up, and then over
// the buttons and double-clicks. A case that is not here gives no box at all.
struct Expected {
  const char* file;  // UTF-8
  Damage damage;
  QStringList startUp;
  QStringList actions;
};

const QString kNotFound = "File not found\\.";
const QString kAccessDenied = "File access denied\\.";
// A listing or a search over a database without its header lines; the three listing views each
// give one.
const QString kNoDescriptorLine = "List index out of bounds \\(0\\)";
const QStringList kEveryListingFails = {kNoDescriptorLine, kNoDescriptorLine, kNoDescriptorLine};
// The width of the first descriptor, which arbitrary bytes or an empty line do not give.
const QString kBadWidth = "'.*' is not a valid integer value\\.";
QString CannotOpen(const char* file, const char* reason) {
  return "Cannot open file \".*/" + QString(file) + "\"\\. " + reason + "\\.";
}

const Expected kExpected[] = {
    {"veskjnm.mwt", Damage::kMissing, {kNotFound}, kEveryListingFails},
    {"veskjnm.mwt", Damage::kEmpty, {}, kEveryListingFails},
    {"veskjnm.mwt", Damage::kFolder, {kAccessDenied}, kEveryListingFails},
    {"veskjf.mwt", Damage::kMissing, {kNotFound}, {}},
    {"veskjf.mwt", Damage::kEmpty, {kNoDescriptorLine}, {}},
    {"veskjf.mwt", Damage::kArbitraryBytes, {kBadWidth}, {}},
    {"veskjf.mwt", Damage::kFolder, {kAccessDenied}, {}},
    // Each index file is read by its button alone.
    {"veskpy.dhf", Damage::kMissing, {}, {kNotFound}},
    {"veskpy.dhf", Damage::kEmpty, {}, {"'' is not a valid integer value\\."}},
    {"veskpy.dhf", Damage::kArbitraryBytes, {}, {kBadWidth}},
    {"veskpy.dhf", Damage::kFolder, {}, {kAccessDenied}},
    {"veskbh.dhf", Damage::kMissing, {}, {kNotFound}},
    {"veskbh.dhf", Damage::kEmpty, {}, {"'' is not a valid integer value\\."}},
    {"veskbh.dhf", Damage::kArbitraryBytes, {}, {kBadWidth}},
    {"veskbh.dhf", Damage::kFolder, {}, {kAccessDenied}},
    {"veskbs.dhf", Damage::kMissing, {}, {kNotFound}},
    {"veskbs.dhf", Damage::kEmpty, {}, {"'' is not a valid integer value\\."}},
    {"veskbs.dhf", Damage::kArbitraryBytes, {}, {kBadWidth}},
    {"veskbs.dhf", Damage::kFolder, {}, {kAccessDenied}},
    {"veskzy.dhf", Damage::kMissing, {}, {kNotFound}},
    {"veskzy.dhf", Damage::kEmpty, {}, {"'' is not a valid integer value\\."}},
    {"veskzy.dhf", Damage::kArbitraryBytes, {}, {kBadWidth}},
    {"veskzy.dhf", Damage::kFolder, {}, {kAccessDenied}},
    {"vesknj.dhf", Damage::kMissing, {}, {kNotFound}},
    {"vesknj.dhf", Damage::kEmpty, {}, {"'' is not a valid integer value\\."}},
    {"vesknj.dhf", Damage::kArbitraryBytes, {}, {kBadWidth}},
    {"vesknj.dhf", Damage::kFolder, {}, {kAccessDenied}},
    // The explanation file's presence chooses the edition at start-up, and a folder of its name
    // is no file: that edition starts, whose help text opens. The help text of the edition with
    // the explanation file opens at start-up and on the help button; the other one is never read
    // while the explanation file is there.
    {"vesk说明.txt", Damage::kMissing, {CannotOpen("vesk说明.txt", "No such file or directory")},
     {CannotOpen("vesk说明.txt", "No such file or directory")}},
    {"vesk说明.txt", Damage::kFolder, {CannotOpen("vesk说明.txt", "Is a directory")},
     {CannotOpen("vesk说明.txt", "Is a directory")}},
    // The stroke file is read only when a stroke order is asked for.
    {"veskbx.dat", Damage::kMissing, {}, {kNotFound}},
    {"veskbx.dat", Damage::kEmpty, {}, {"Read beyond end of file\\."}},
    {"veskbx.dat", Damage::kCutInsideCharacter, {}, {"Read beyond end of file\\."}},
    {"veskbx.dat", Damage::kArbitraryBytes, {}, {"Not a valid stroke file: wrong magic\\."}},
    {"veskbx.dat", Damage::kFolder, {}, {kAccessDenied}},
};

Expected ExpectedOf(const DataFile& file, Damage damage) {
  for (const Expected& expected : kExpected) {
    if (Gbk(expected.file) == file.name && expected.damage == damage) return expected;
  }
  return {"", damage, {}, {}};
}

void CompareBoxes(const QStringList& shown, const QStringList& patterns) {
  QCOMPARE(shown.size(), patterns.size());
  for (int i = 0; i < shown.size(); ++i) {
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(patterns[i]),
                                     QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(pattern.match(shown[i]).hasMatch(), qPrintable(shown[i]));
  }
}

// Double-clicks the first cell of the first record row that holds text, or the first cell of
// that row when none does; a grid without records takes it on its title row.
void DoubleClickFirstRecordCell(OpenWindow& open) {
  const Grid& model = open.form.StringGrid1;
  auto* grid = open.Find<GridWidget>("StringGrid1");
  const int row = std::min(2, model.RowCount() - 1);
  int col = 1;
  while (col + 1 < model.ColCount() && model.Cell(col, row).empty()) ++col;
  if (model.Cell(col, row).empty()) col = 1;
  const QPoint place = grid->CellRect(col, row).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, place);
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class BrokenFolderTest : public QObject {
  Q_OBJECT

 private slots:
  // The stroke-order window reads the user's settings: the test's own, never the home's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void TheWindowWorksWithEachFileBroken_data() {
    QTest::addColumn<int>("file");
    QTest::addColumn<Damage>("damage");
    const std::pair<const char*, Damage> damages[] = {
        {"missing", Damage::kMissing},
        {"empty", Damage::kEmpty},
        {"cut", Damage::kCutInsideCharacter},
        {"arbitrary", Damage::kArbitraryBytes},
        {"folder", Damage::kFolder}};
    const std::vector<DataFile>& files = SmallDictionaryFiles();
    for (int file = 0; file < std::ssize(files); ++file) {
      const std::string name = GbkToUtf8(files[file].name);
      for (const auto& [label, damage] : damages) {
        QTest::addRow("%s %s", name.c_str(), label) << file << damage;
      }
    }
  }

  void TheWindowWorksWithEachFileBroken() {
    QFETCH(int, file);
    QFETCH(Damage, damage);
    BoxRecorder boxes;
    OpenWindow open([&] { Break(SmallDictionaryFiles()[file], damage); });
    QVERIFY(open.exposed);
    const QStringList startUp = boxes.texts;
    boxes.texts.clear();
    for (int button = 1; button <= 8; ++button) {
      QTest::mouseClick(open.Find<QPushButton>(qPrintable(QString("BitBtn%1").arg(button))),
                        Qt::LeftButton);
      DoubleClickFirstRecordCell(open);
    }
    // The stroke order of whatever the details panel shows last.
    QTest::keyClick(open.Find<QWidget>("StringGrid1"), Qt::Key_B, Qt::ControlModifier);
    QTest::mouseClick(open.Find<QPushButton>("BitBtn9"), Qt::LeftButton);
    QVERIFY(open.window.isVisible());
    const Expected expected = ExpectedOf(SmallDictionaryFiles()[file], damage);
    CompareBoxes(startUp, expected.startUp);
    if (QTest::currentTestFailed()) return;
    CompareBoxes(boxes.texts, expected.actions);
  }
};

QTEST_MAIN(BrokenFolderTest)
#include "broken_folder_test.moc"
