// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice sheets as PDF files, read back with poppler's pdfinfo and pdftoppm: A4 pages, as many
// as the layout has, painted where the layout puts each box and caption; the command line that
// writes them without a display; and the dialog that Ctrl+P and the stroke-order window open.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/practice_sheet_dialog.h"
#include "app/practice_sheet_painter.h"
#include "app/stroke_order_window.h"
#include "open_window.h"
#include "platform/gbk.h"
#include "support/form_under_test.h"

namespace {

// Enough for the new stroke of a small figure to show its red.
constexpr int kDotsPerInch = 100;

// What poppler's pdfinfo says of a file: its page count and its pages' size.
struct PdfFacts {
  // Stays 0 when pdfinfo fails, since `Run` then returns an empty string, so a broken or missing
  // PDF fails every page-count comparison instead of passing.
  int pages = 0;
  QString pageSize;
};

// Runs a program and waits up to 60 seconds for it. If it cannot start, times out or exits
// non-zero, it logs the program, its arguments and its standard error, then returns an empty
// string, so the callers' parsing finds nothing.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning() << program << arguments << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

PdfFacts FactsOf(const QString& pdf) {
  PdfFacts facts;
  // "Pages:" is 6 characters and "Page size:" is 10, so `mid` keeps only what follows each label.
  // For example, "Pages:          2" gives 2.
  for (const QString& line : Run("pdfinfo", {pdf}).split('\n')) {
    if (line.startsWith("Pages:")) facts.pages = line.mid(6).trimmed().toInt();
    if (line.startsWith("Page size:")) facts.pageSize = line.mid(10).trimmed();
  }
  return facts;
}

QImage PageOf(const QString& pdf, int page) {
  // `-f` and `-l` both name the same page and `-singlefile` stops pdftoppm adding a page number,
  // so the picture is written exactly to `out` plus ".png`. If rendering fails, the `QImage` is
  // null with width 0, which fails the page-size check.
  const QString out = pdf + QString("-page%1").arg(page);
  Run("pdftoppm", {"-png", "-r", QString::number(kDotsPerInch), "-f", QString::number(page), "-l",
                   QString::number(page), "-singlefile", pdf, out});
  return QImage(out + ".png").convertToFormat(QImage::Format_RGB32);
}

// Ink, or its thin lines grey at this resolution; darker than the grey to trace.
bool IsInk(QRgb p) {
  // The three colour classes never overlap. Ink needs red below 150, while the new-stroke red and
  // the trace grey both need red above 150. Grey needs green within 12 of a red above 150, which
  // rules out red's green below 90.
  return qRed(p) < 150 && qGreen(p) < 150 && qBlue(p) < 150;
}
bool IsNewStrokeRed(QRgb p) {
  return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}
bool IsTraceGrey(QRgb p) {
  return qRed(p) > 150 && qRed(p) < 225 && std::abs(qRed(p) - qGreen(p)) < 12 &&
         std::abs(qGreen(p) - qBlue(p)) < 12;
}

// The pixels of the rendered page inside a rectangle of the layout, a pixel in from its edges.
int Count(const QImage& page, const SheetRect& rect, bool (*is)(QRgb)) {
  // Pixels per millimetre of the layout: 210 mm times 100/25.4 gives 826.8 pixels, the width
  // checked below. `toAlignedRect` rounds outward and the one-pixel shrink then pulls each edge
  // back in. The intersection keeps the whole-page rectangle inside the image.
  const double scale = kDotsPerInch / 25.4;
  const QRect pixels =
      QRectF(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale)
          .toAlignedRect()
          .adjusted(1, 1, -1, -1)
          .intersected(page.rect());
  int count = 0;
  // `QRect`'s bottom and right are inclusive, hence `<=`.
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      count += is(page.pixel(x, y));
  return count;
}

// The form started on the generated data, for the sheets of real characters.
struct GeneratedData {
  // Members are built before this body runs, so only `FormShow` runs with the working directory
  // set to the data folder. The working directory is process-wide, so the destructor puts it back
  // for the tests that follow.
  GeneratedData() {
    previous = std::filesystem::current_path();
    std::filesystem::current_path(VESKORA_DATA_DIR);
    form.FormShow();
  }
  ~GeneratedData() { std::filesystem::current_path(previous); }

  PracticeSheet Sheet(const char* characters) {
    // The characters come from `PracticeSheetCharacters` on the GBK-encoded text. The sheet is
    // named "test" and uses the 米字格 grid.
    return {"test", GuideGrid::kMiZiGe, {}, form.PracticeSheetCharacters(Gbk(characters))};
  }

  std::filesystem::path previous;
  FormUnderTest form;
};

}  // namespace

class PracticeSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Test mode moves `QStandardPaths` locations to test folders. Checking both poppler tools here
    // fails the run once, with the package to install, instead of every test failing on empty
    // output.
    QStandardPaths::setTestModeEnabled(true);
    for (const char* tool : {"pdfinfo", "pdftoppm"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty())
        QFAIL(qPrintable(QString("%1 (Debian package poppler-utils) is missing").arg(tool)));
    }
  }

  void EveryPageIsA4AndPaintedWhereItsLayoutSays() {
    GeneratedData data;
    // Six blocks fill a page; 纛's sequence takes a second line, and a second page.
    const PracticeSheet sheet = data.Sheet("永好学字写你纛");
    // Seven characters give seven blocks; at six blocks a page, two pages are expected.
    QCOMPARE(sheet.characters.size(), size_t{7});
    const std::vector<SheetPage> pages = PracticeSheetPages(sheet);
    QCOMPARE(pages.size(), size_t{2});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QVERIFY(WritePracticeSheetPdf(pdf, sheet));
    const PdfFacts facts = FactsOf(pdf);
    QCOMPARE(facts.pages, 2);
    QVERIFY2(facts.pageSize.contains("(A4)"), qPrintable(facts.pageSize));

    // pdftoppm counts pages from 1 and the layout from 0, hence `number - 1`.
    for (int number = 1; number <= 2; ++number) {
      const QImage image = PageOf(pdf, number);
      // 210 by 297 mm at 100 dots an inch, rounded either way.
      QVERIFY(qAbs(image.width() - 827) <= 1 && qAbs(image.height() - 1169) <= 1);
      const SheetPage& page = pages[number - 1];
      QVERIFY(Count(image, page.header, IsInk) > 0);
      QVERIFY(Count(image, page.footer, IsInk) > 0);
      int inkInBlocks = 0;
      for (const SheetBlock& block : page.blocks) {
        const QString name =
            QString::fromStdString(GbkToUtf8(sheet.characters[block.character].character));
        QVERIFY2(Count(image, block.caption, IsInk) > 0, qPrintable(name));
        for (const SheetBox& box : block.boxes) {
          const QString where =
              QString("%1, box at %2,%3").arg(name).arg(box.rect.x).arg(box.rect.y);
          const int ink = Count(image, box.rect, IsInk);
          const int red = Count(image, box.rect, IsNewStrokeRed);
          const int grey = Count(image, box.rect, IsTraceGrey);
          // A model box must hold more than 20 ink pixels and a sequence box at least one red
          // pixel. A trace box must hold grey but no ink, and an empty box none of the three.
          switch (box.kind) {
            case SheetBoxKind::kModel:
              QVERIFY2(ink > 20, qPrintable(where));
              break;
            case SheetBoxKind::kSequence:
              QVERIFY2(red > 0, qPrintable(where));
              break;
            case SheetBoxKind::kTrace:
              QVERIFY2(grey > 20 && ink == 0, qPrintable(where));
              break;
            case SheetBoxKind::kEmpty:
              QVERIFY2(grey == 0 && ink == 0 && red == 0, qPrintable(where));
              break;
          }
          // Box ink and caption ink are added up here for the whole-page comparison below.
          inkInBlocks += ink;
        }
        inkInBlocks += Count(image, block.caption, IsInk);
      }
      // Nothing is printed outside the header, the footer, the captions and the boxes.
      const int allInk = Count(image, {0, 0, kA4Width, kA4Height}, IsInk);
      // Equality needs all ink inside these rectangles and no rectangle overlapping another. Ink
      // outside them, or ink counted twice, breaks it.
      QCOMPARE(allInk,
               inkInBlocks + Count(image, page.header, IsInk) + Count(image, page.footer, IsInk));
    }
  }

  void ACharacterWithoutStrokesGetsItsModelAndTracesFromTheFont() {
    GeneratedData data;
    const PracticeSheet sheet = data.Sheet("龘");
    QCOMPARE(sheet.characters.size(), size_t{1});
    // The generated data has no strokes for 龘. The layout must then give it no sequence box, yet
    // its model and trace boxes are still drawn, from the font.
    QVERIFY(!sheet.characters[0].strokes);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QVERIFY(WritePracticeSheetPdf(pdf, sheet));
    const QImage image = PageOf(pdf, 1);
    const SheetBlock block = PracticeSheetPages(sheet).at(0).blocks.at(0);
    for (const SheetBox& box : block.boxes) {
      QVERIFY(box.kind != SheetBoxKind::kSequence);
      if (box.kind == SheetBoxKind::kModel) QVERIFY(Count(image, box.rect, IsInk) > 20);
      if (box.kind == SheetBoxKind::kTrace) QVERIFY(Count(image, box.rect, IsTraceGrey) > 20);
    }
  }

  void AFileThatCannotBeWrittenIsSaidAndNothingIsLeft() {
    GeneratedData data;
    QTemporaryDir dir;
    QVERIFY(!WritePracticeSheetPdf(dir.filePath("no/such/folder/sheet.pdf"), data.Sheet("好")));
    // Checks that a failed write leaves neither a partial file nor any created folders.
    QVERIFY(QDir(dir.path()).isEmpty());
  }

  void TheCommandLineWritesASheetWithoutADisplay_data() {
    // `exitCode` is the program's expected status, and `pages` is checked only when that status is
    // 0. `said` must appear in standard error, and an empty `said` matches anything, since
    // `QString::contains` of an empty string is true.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("said");
    QTest::newRow("characters among others")
        << QStringList{"--practice-sheet", "Hello, 你好！", "out.pdf"} << 0 << 1 << "";
    // A hundred characters at six blocks a page take 17 pages: 16 full pages and 4 blocks on the
    // last.
    QTest::newRow("a hundred characters")
        << QStringList{"--practice-sheet",
                       "的一是不了人我在有他这为之大来以个中上们到说国和地也子时道出而要于就下得可"
                       "你"
                       "年生自会那后能对着事其里所去行过家十用发天如然作方成者多日都三小军二无同么"
                       "经"
                       "法当起与好看学进种将还分此心前面又定见只主没公从",
                       "out.pdf"}
        << 0 << 17 << "";
    // Seventy characters but seven distinct ones, so seven blocks and two pages: each character
    // gets a single block.
    QTest::newRow("each character once")
        << QStringList{"--practice-sheet", QString("永好学字写你我").repeated(10), "out.pdf"} << 0
        << 2 << "";
    // A character without strokes still gives a sheet and exit code 0, with a notice naming it.
    QTest::newRow("a character without strokes")
        << QStringList{"--practice-sheet", "龘好", "out.pdf"} << 0 << 1 << "“龘”没有笔顺数据";
    QTest::newRow("no character of the dictionary")
        << QStringList{"--practice-sheet", "abc ＠😀", "out.pdf"} << 1 << 0
        << "没有本字典收录的汉字";
    QTest::newRow("an output that cannot be written")
        << QStringList{"--practice-sheet", "好", "no/such/folder/out.pdf"} << 1 << 0 << "无法写入";
    QTest::newRow("an argument short") << QStringList{"--practice-sheet", "好"} << 2 << 0 << "用法";
  }
  void TheCommandLineWritesASheetWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, pages);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these removed, the program gets no display and no platform forced from outside, so it
    // must write the sheet without one.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environment.remove(display);
    // The messages in the design's language, whatever the machine's locale and settings.
    environment.insert("LANGUAGE", "zh_CN");
    // A settings folder that does not exist, inside the temporary directory, so the machine's
    // settings do not matter. The failure rows' empty-directory check then also shows nothing was
    // written there.
    environment.insert("XDG_CONFIG_HOME", dir.filePath("no settings"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(VESKORA_DATA_DIR);
    // The program runs in the data folder, so the output name is made absolute into the temporary
    // directory. The short row, with only two arguments, is left as it is.
    if (arguments.size() == 3) arguments[2] = dir.filePath(arguments[2]);
    process.start(VESKORA_PROGRAM, arguments);
    // `waitForFinished` is false both when the program cannot start and when it runs past 60
    // seconds.
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(errors.contains(said), qPrintable(errors));
    if (exitCode == 0) {
      QCOMPARE(FactsOf(arguments[2]).pages, pages);
    } else {
      QVERIFY(QDir(dir.path()).isEmpty());
    }
  }

  void CtrlPOpensTheSheetOfThePanelsCharacterAndTakesAnyText() {
    OpenWindow open;
    // The panel is set to 好 through the window's dispatch; Ctrl+P on the grid must then open the
    // dialog filled with that character.
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    QTest::keyClick(open.Find<QWidget>("StringGrid1"), Qt::Key_P, Qt::ControlModifier);
    auto* dialog = open.window.findChild<PracticeSheetDialog*>("PracticeSheet1");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto* text = dialog->findChild<QLineEdit*>("Edit3");
    QCOMPARE(text->text(), QString("好"));
    QTemporaryDir dir;
    QVERIFY(dialog->SavePdf(dir.filePath("a.pdf")));
    QCOMPARE(FactsOf(dir.filePath("a.pdf")).pages, 1);
    auto* status = dialog->findChild<QLabel*>("StaticText3");
    QVERIFY2(status->text().contains("共 1 页"), qPrintable(status->text()));

    text->setText("口马好");  // 口 and 马 have no strokes in the small dictionary
    const std::optional<PracticeSheet> sheet = dialog->Sheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->characters.size(), size_t{3});
    QCOMPARE(sheet->name, QString("口马好"));
    // The status names every character without strokes together, in the order typed.
    QCOMPARE(status->text(), QString("“口、马”没有笔顺数据：只有范字和描红的格子。"));

    text->setText("abc");
    // Text without any dictionary character makes `SavePdf` fail before a file exists.
    QVERIFY(!dialog->SavePdf(dir.filePath("b.pdf")));
    QCOMPARE(status->text(), QString("框里没有本字典收录的汉字。"));
    QVERIFY(!QFile::exists(dir.filePath("b.pdf")));
    text->setText("好");
    QVERIFY(!dialog->SavePdf(dir.filePath("no/such/folder/c.pdf")));
    QVERIFY2(status->text().startsWith("无法写入"), qPrintable(status->text()));
  }

  void TheStrokeOrderWindowAndOtherWindowsOpenItForTheirCharacters() {
    OpenWindow open;
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    QTest::keyClick(open.Find<QWidget>("StringGrid1"), Qt::Key_B, Qt::ControlModifier);
    auto* strokeOrder = open.Find<StrokeOrderWindow>("StrokeOrder1");
    QVERIFY(strokeOrder);
    QTest::mouseClick(strokeOrder->findChild<QToolButton*>("Button1"), Qt::LeftButton);
    auto* fromButton = strokeOrder->findChild<PracticeSheetDialog*>("PracticeSheet1");
    QVERIFY(fromButton);
    QCOMPARE(fromButton->findChild<QLineEdit*>("Edit3")->text(), QString("好"));
    fromButton->close();
    QTest::keyClick(strokeOrder, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(strokeOrder->findChild<PracticeSheetDialog*>("PracticeSheet1"));

    // As the favourites window asks: a list of characters and the sheet's name.
    open.window.OpenPracticeSheet({Gbk("口"), Gbk("好")}, "收藏");
    PracticeSheetDialog* listed = nullptr;
    // Only direct children are searched, so dialogs belonging to the stroke-order window are not
    // picked up. The last one found is the one checked.
    for (auto* dialog : open.window.findChildren<PracticeSheetDialog*>(Qt::FindDirectChildrenOnly))
      listed = dialog;
    QVERIFY(listed);
    QCOMPARE(listed->findChild<QLineEdit*>("Edit3")->text(), QString("口好"));
    QCOMPARE(listed->Sheet()->name, QString("收藏"));
  }
};

// `QTEST_MAIN` builds a full `QApplication`, as the window and dialog tests need.
QTEST_MAIN(PracticeSheetTest)
#include "practice_sheet_test.moc"
