// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window offscreen: controls at their design places, the grid's clicks and double-clicks,
// and the error box of the application's event entry.
#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <filesystem>

#include "app/color_scheme.h"
#include "app/design_font.h"
#include "app/grid_widget.h"
#include "open_window.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "platform/utf8.h"

// Drives the main window offscreen through OpenWindow. Positions, captions and focus order are
// compared with fixed design values, the grid is driven with real mouse and key events, and the
// form's handlers are run through the window's Dispatch entry so that their errors reach the error
// box.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every geometry here is relative to the control's parent; most controls are direct children of
  // the window.
  void ControlsStandAtTheirDesignPlaces() {
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;

    QCOMPARE(window.windowTitle(), QString("Veskora V1.1    Orsam编"));
    // The frame, title bar included, is 1024 by 740.
    QCOMPARE(window.frameGeometry().size(), QSize(1024, 740));
    // A null caption means the caption is not compared; for labels only the top-left corner of the
    // geometry is used.
    struct Place {
      const char* name;
      QRect geometry;
      const char* caption;
    };
    const Place buttons[] = {
        {"BitBtn1", {8, 640, 89, 25}, "拼音检索"},   {"BitBtn2", {104, 640, 89, 25}, "笔划数检索"},
        {"BitBtn3", {200, 640, 89, 25}, "部首检索"}, {"BitBtn4", {296, 640, 91, 25}, "字元检索"},
        {"BitBtn5", {8, 672, 89, 25}, "区位码检索"}, {"BitBtn6", {104, 672, 89, 25}, "机内码检索"},
        {"BitBtn7", {200, 672, 89, 25}, "难检字"},   {"BitBtn8", {296, 672, 89, 25}, "全角符号"},
        {"BitBtn9", {928, 528, 75, 25}, "使用说明"},
    };
    for (const Place& place : buttons) {
      auto* button = window.findChild<QPushButton*>(place.name);
      QVERIFY2(button, place.name);
      QCOMPARE(button->geometry(), place.geometry);
      QCOMPARE(button->text(), QString(place.caption));
      // Each design button's text colour is the red of the light colour scheme.
      QCOMPARE(button->palette().color(QPalette::ButtonText),
               DesignColoursOf(ColorScheme::kLight).red);
      QCOMPARE(button->parentWidget(), &window);
    }
    const Place others[] = {{"StringGrid1", {8, 32, 561, 593}, nullptr},
                            {"memo1", {584, 32, 425, 481}, nullptr},
                            {"Edit1", {464, 640, 105, 23}, nullptr},
                            {"Panel1", {584, 520, 425, 121}, nullptr}};
    for (const Place& place : others) {
      auto* widget = window.findChild<QWidget*>(place.name);
      QVERIFY2(widget, place.name);
      QCOMPARE(widget->geometry(), place.geometry);
    }
    const Place labels[] = {
        {"Label1", {8, 8, 0, 0}, nullptr},  {"Label5", {392, 648, 0, 0}, "字元输入:"},
        {"Label6", {392, 680, 0, 0}, ""},   {"Label2", {8, 16, 0, 0}, "字"},
        {"Label7", {106, 12, 0, 0}, ""},    {"Label3", {110, 44, 0, 0}, "     "},
        {"Label4", {109, 84, 0, 0}, "    "}};
    // Labels size themselves to their text, so only their positions are compared.
    for (const Place& place : labels) {
      auto* label = window.findChild<QLabel*>(place.name);
      QVERIFY2(label, place.name);
      QCOMPARE(label->pos(), place.geometry.topLeft());
      if (place.caption) QCOMPARE(label->text(), QString(place.caption));
    }
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(),
             QString("双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。"));
    // Label2 shows the big character at 96 pixels inside Panel1, so its (8, 16) is a place within
    // the panel.
    QCOMPARE(window.findChild<QLabel*>("Label2")->font().pixelSize(), 96);
    QCOMPARE(window.findChild<QLabel*>("Label2")->parentWidget()->objectName(), QString("Panel1"));
    QCOMPARE(window.findChild<QPlainTextEdit*>("memo1")->toPlainText(), QString("帮助"));

    // The find box stands where it covers no control of the design.
    QCOMPARE(window.findChild<QWidget*>("Edit2")->geometry(), QRect(632, 646, 377, 23));
    QCOMPARE(window.findChild<QLabel*>("Label8")->pos(), QPoint(584, 654));
    QCOMPARE(window.findChild<QLabel*>("Label8")->text(), QString("查字:"));
    // Every direct child, hidden ones included, stays clear of the row from x 584 to 1009; Edit2
    // (632 to 1009) and its label Label8 are the only controls in it.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->objectName() == "Edit2" || control->objectName() == "Label8") continue;
      QVERIFY2(!control->geometry().intersects(QRect(584, 646, 425, 23)),
               qPrintable(control->objectName()));
    }
    // The history's, handwriting's and favourites' buttons in the free part of the row under the
    // find box, with the design's button look and a name for screen readers.
    const Place stateButtons[] = {{"BitBtn10", {720, 672, 28, 25}, "◀"},
                                  {"BitBtn11", {750, 672, 28, 25}, "▶"},
                                  {"BitBtn12", {784, 672, 70, 25}, "手写"},
                                  {"BitBtn13", {858, 672, 70, 25}, "历史"},
                                  {"BitBtn14", {932, 672, 77, 25}, "收藏"}};
    // These buttons share the design buttons' text colour and a 15-pixel font. Each is checked
    // only against the visible direct children, so a hidden control may stand under it.
    for (const Place& place : stateButtons) {
      auto* button = window.findChild<QPushButton*>(place.name);
      QVERIFY2(button, place.name);
      QCOMPARE(button->geometry(), place.geometry);
      QCOMPARE(button->text(), QString(place.caption));
      QCOMPARE(button->font().pixelSize(), 15);
      QCOMPARE(button->palette().color(QPalette::ButtonText),
               window.findChild<QPushButton*>("BitBtn1")->palette().color(QPalette::ButtonText));
      QVERIFY(!button->accessibleName().isEmpty());
      QVERIFY(!button->accessibleDescription().isEmpty());
      for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == button || !control->isVisible()) continue;
        QVERIFY2(!control->geometry().intersects(button->geometry()),
                 qPrintable(control->objectName() + " under " + place.name));
      }
    }
    // BitBtn15 sits in Panel1, not in the window, and stays disabled until a character is shown.
    auto* favourite = window.findChild<QPushButton*>("BitBtn15");
    QCOMPARE(favourite->parentWidget()->objectName(), QString("Panel1"));
    QCOMPARE(favourite->text(), QString("☆"));
    QVERIFY(!favourite->isEnabled());  // no character is shown yet
    QVERIFY(!favourite->accessibleName().isEmpty());

    // Tab order of the design: the seven buttons, the grid, the pane, the box, then the last two;
    // the find box follows the component box, and the handwriting, history's and favourites'
    // buttons the find box.
    QStringList order;
    // Goes once round the whole focus chain from BitBtn1, keeping named widgets that take Tab. No
    // enabled check is made, so the disabled BitBtn10, BitBtn11 and BitBtn15 appear here, although
    // the keyboard test's walk passes them by.
    QWidget* first = window.findChild<QWidget*>("BitBtn1");
    QWidget* widget = first;
    do {
      if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
        order << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(order,
             (QStringList{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6",
                          "BitBtn7", "StringGrid1", "memo1", "Edit1", "Edit2", "BitBtn10",
                          "BitBtn11", "BitBtn12", "BitBtn13", "BitBtn14", "BitBtn15", "BitBtn8",
                          "BitBtn9"}));
  }

  // Every character of the code tables is drawn: with a glyph that has an outline, from whichever
  // font of the list supplies it. Only GBK's private-use areas and the ideographic space have none.
  // No visible control covers another, in any view and at any zoom: the help button over the
  // details panel's corner is the design's one overlap.
  void NoTwoVisibleControlsOverlapInAnyView_data() {
    QTest::addColumn<int>("zoom");
    // Each zoom is a separate row, so a failure names the zoom it happened at.
    for (int zoom : {50, 100, 200}) QTest::addRow("zoom %d", zoom) << zoom;
  }

  void NoTwoVisibleControlsOverlapInAnyView() {
    QFETCH(int, zoom);
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;
    TForm1& form = open.form;
    // The zoom is set once, before any view is shown, and holds for every view in the list.
    window.SetZoom(zoom);
    // The views run in this order on the same window; the last returns to the starting table, so
    // controls left over from earlier views are also checked.
    const std::vector<std::pair<const char*, std::function<void()>>> views = {
        {"qu-wei table", [&] { form.BitBtn5Click(); }},
        {"internal-code table", [&] { form.BitBtn6Click(); }},
        {"symbols", [&] { form.BitBtn8Click(); }},
        {"pinyin index", [&] { form.BitBtn1Click(); }},
        {"stroke index", [&] { form.BitBtn2Click(); }},
        {"radical index", [&] { form.BitBtn3Click(); }},
        {"component index", [&] { form.BitBtn4Click(); }},
        {"hard-to-find", [&] { form.BitBtn7Click(); }},
        {"a listing", [&] { form.LookUp(Gbk("ma")); }},
        {"a character", [&] { form.LookUp(Gbk("好")); }},
        {"components collected", [&] { form.Edit1.SetText(Gbk("口")); }},
        {"component search", [&] { form.Edit1DblClick(); }},
        {"back to the qu-wei table", [&] { form.BitBtn5Click(); }},
    };
    for (const auto& [view, show] : views) {
      // Each view runs through the window's event entry as a user action would; processEvents then
      // lets the layout settle before geometries are read.
      window.Dispatch(show);
      QCoreApplication::processEvents();
      QList<QWidget*> shown;
      for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->isWindow()) continue;
        // Only the window's direct children and Panel1's children are compared; deeper widgets are
        // parts of one control.
        if (control->parentWidget() != &window && control->parentWidget()->objectName() != "Panel1")
          continue;  // the parts of a control
        shown << control;
      }
      // What shows of a control: a label of the panel is cut at the panel's edge.
      auto shownRect = [&](QWidget* control) {
        // Rectangles are taken in window coordinates. A panel child is cut to the panel, so a
        // label running past the panel's right edge counts only up to that edge.
        const QRect rect(control->mapTo(&window, QPoint()), control->size());
        QWidget* parent = control->parentWidget();
        return parent == &window ? rect : rect & QRect(parent->pos(), parent->size());
      };
      for (QWidget* a : shown) {
        const QRect aRect = shownRect(a);
        for (QWidget* b : shown) {
          // The pointer comparison visits each unordered pair once. A panel and its own children
          // are skipped, since a child always lies inside its parent.
          if (a >= b || a == b->parentWidget() || b == a->parentWidget()) continue;
          const QStringList pair = QStringList{a->objectName(), b->objectName()};
          // The help button over the panel's corner is the one pair allowed to overlap.
          if (pair.contains("BitBtn9") && pair.contains("Panel1")) continue;
          const QRect bRect = shownRect(b);
          QVERIFY2(!aRect.intersects(bRect),
                   qPrintable(QString("%1: %2 and %3").arg(view, pair[0], pair[1])));
        }
      }
    }
  }

  void EveryGbkCharacterIsDrawn() {
    const QFont font = DesignFont(16);
    QStringList missing;
    // Every lead byte from 0x81 to 0xFE is paired with every trail byte from 0x40 to 0xFE, which
    // gives 126 × 191 = 24066 pairs.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const std::u32string decoded = *DecodeUtf8(GbkToUtf8(Text{char(lead), char(trail)}));
        const char32_t ch = decoded[0];
        // Skipped: pairs that do not decode to exactly one character, the replacement character,
        // the ideographic space and the private-use range U+E000 to U+F8FF.
        if (decoded.size() != 1 || ch == 0xFFFD || ch == 0x3000 || (ch >= 0xE000 && ch <= 0xF8FF)) {
          continue;
        }
        // One line laid out in the design font lets Qt's font fallback pick whichever font
        // supplies the character. Glyph 0 is a font's missing glyph, so the character counts as
        // drawn only if some run has a nonzero glyph with a non-empty outline.
        QTextLayout layout(QString::fromUcs4(&ch, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
          for (quint32 glyph : run.glyphIndexes())
            drawn |= glyph != 0 && !run.rawFont().pathForGlyph(glyph).isEmpty();
        }
        // A failure is listed by its two bytes in hex, lead first; lead 0xB0 with trail 0xBA shows
        // as b0ba.
        if (!drawn) missing << QString::number(lead << 8 | trail, 16);
      }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
  }

  void CodeTableButtonsRebuildTheGrid() {
    OpenWindow open;
    TForm1& form = open.form;
    MainWindow& window = open.window;
    // Row 1 is the grid's title row; its column 0 names the table shown.
    QTest::mouseClick(window.findChild<QPushButton*>("BitBtn6"), Qt::LeftButton);
    QCOMPARE(form.StringGrid1.Cell(0, 1), Gbk("机内码"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->text().left(7), QString("双击按机内码选"));
    QTest::mouseClick(window.findChild<QPushButton*>("BitBtn8"), Qt::LeftButton);
    QCOMPARE(form.StringGrid1.Cell(0, 1), Gbk("符号"));
  }

  void ClicksMoveTheCurrentCellOnlyOnRecordCells() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    MainWindow& window = open.window;
    auto* grid = window.findChild<GridWidget*>("StringGrid1");
    // The spy counts activations, which a double-click emits.
    QSignalSpy doubleClicks(grid, &GridWidget::activated);
    std::vector<QPoint> currentAtDoubleClick;
    // Records the form's current column and row at the moment of each activation.
    connect(grid, &GridWidget::activated, [&] {
      currentAtDoubleClick.emplace_back(form.StringGrid1.Col(), form.StringGrid1.Row());
    });

    // A record cell: the first click of the pair makes it current.
    QPoint record = grid->CellRect(3, 5).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, record);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, record);
    QCOMPARE(doubleClicks.count(), 1);
    QCOMPARE(currentAtDoubleClick.back(), QPoint(3, 5));

    // A header cell: the double-click acts on the cell current before.
    QPoint title = grid->CellRect(7, 1).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, title);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(doubleClicks.count(), 2);
    QCOMPARE(currentAtDoubleClick.back(), QPoint(3, 5));

    // The arrow keys move among the record cells and scroll the frozen rows' records.
    grid->setFocus();
    // Forty Down presses from row 5 reach row 45. The grid scrolls, so TopRow passes 2 while the
    // frozen title row stays visible.
    for (int i = 0; i < 40; ++i)
      QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(form.StringGrid1.Row(), 45);
    QVERIFY(form.StringGrid1.TopRow() > 2);
    QVERIFY(grid->CellRect(0, 1).isValid());  // the title row stays on screen
    // Three Left presses from column 3 go to 2, then 1, then stay at 1.
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(form.StringGrid1.Col(), 1);  // column 0 is fixed
  }

  void HandlerErrorsShowTheErrorBoxAndTheWindowStays() {
    OpenWindow open;
    TForm1& form = open.form;
    MainWindow& window = open.window;
    // The catcher is armed before the handler runs, so it takes the box the error raises.
    MessageBoxCatcher catcher;
    catcher.Arm();
    // The caption set before the throw stays set. Dispatch catches the error and shows it in a
    // critical box titled Veskora, and the window stays open.
    window.Dispatch([&] {
      form.Label1.SetCaption("done before the error");
      throw PlatformError::FileNotFound();
    });
    QCOMPARE(catcher.caption, QString("Veskora"));
    QCOMPARE(catcher.text, QString("File not found."));
    QCOMPARE(catcher.icon, QMessageBox::Critical);
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("done before the error"));
  }

  void DoubleClickedCharactersGoToTheClipboard() {
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;
    QApplication::clipboard()->clear();
    auto* grid = window.findChild<GridWidget*>("StringGrid1");
    QPoint cell = grid->CellRect(7, 4).center();  // qu-wei 1626
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    // A double-click copies the character to the clipboard and shows its internal and qu-wei codes
    // in Label4.
    QCOMPARE(QApplication::clipboard()->text(), QString("昂"));
    QCOMPARE(window.findChild<QLabel*>("Label4")->text(), QString("机内码:$B0BA  区位码:1626"));
  }

  void TheComponentBoxSearchesOnDoubleClickAndRefusesWhatGbkLacks() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    MainWindow& window = open.window;
    auto* edit = window.findChild<QLineEdit*>("Edit1");
    edit->setFocus();
    Type(edit, "女木");
    QCOMPARE(form.Edit1.GetText(), Gbk("女木"));
    QCOMPARE(window.findChild<QLabel*>("Label6")->text(),
             QString("双击字元输入框，得到含这些字元的全部汉字"));
    // A character without a GBK code is refused, leaving both the widget and the form's text as
    // before.
    Type(edit, "한");  // Hangul has no GBK code
    QCOMPARE(edit->text(), QString("女木"));
    QCOMPARE(form.Edit1.GetText(), Gbk("女木"));

    MessageBoxCatcher catcher;
    catcher.Arm();
    // With no character holding both components, a message with no icon appears and the grid keeps
    // the qu-wei table.
    QTest::mouseDClick(edit, Qt::LeftButton);
    QCOMPARE(catcher.text, QString("没有含\"女木\"这些字元的汉字"));
    QCOMPARE(catcher.icon, QMessageBox::NoIcon);
    QCOMPARE(form.StringGrid1.Cell(0, 1), Gbk("区位码"));
  }

  // The favourite toggle covers none of the details panel's labels, whatever they show at their
  // widest, nor the help button over the panel's corner.
  void TheFavouriteToggleCoversNothingOfThePanel() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    MainWindow& window = open.window;
    auto* favourite = window.findChild<QPushButton*>("BitBtn15");
    // The geometry is relative to Panel1.
    QCOMPARE(favourite->geometry(), QRect(401, 86, 21, 23));
    // Looking up 发 enables the toggle. The labels are then given long captions by hand to try them
    // at their widest, and the empty Dispatch runs the window's event entry once more after those
    // direct changes.
    window.Dispatch([&] { form.LookUp(Gbk("发")); });
    form.Label3.SetCaption(Gbk("zhuàng 30划 部首:氵"));
    form.Label7.SetCaption(Gbk("繁体：發髮發髮"));
    form.Label4.SetCaption(Gbk("机内码:$FE4F  区位码:8794"));
    window.Dispatch([] {});
    QVERIFY(favourite->isEnabled());
    for (const char* name : {"Label2", "Label3", "Label4", "Label7"}) {
      const QWidget* label = window.findChild<QLabel*>(name);
      QVERIFY2(label->isVisible(), name);
      QVERIFY2(!label->geometry().intersects(favourite->geometry()), name);
    }
    const QRect help = window.findChild<QWidget*>("BitBtn9")->geometry();
    // The toggle's rectangle is moved by the panel's position into window coordinates, the
    // coordinates of the help button, a direct child.
    QVERIFY(!help.intersects(favourite->geometry().translated(favourite->parentWidget()->pos())));
  }

  void StartUpWithoutHelpTextShowsTheFileOpenError() {
    MessageBoxCatcher catcher;
    // The setup removes both text files and arms the catcher before the window opens, so the error
    // raised at start-up is caught.
    OpenWindow open([&] {
      std::filesystem::remove("veskzd.txt");
      std::filesystem::remove(DiskPath(Gbk("《Tarnel》使用说明.txt")));
      catcher.Arm();
    });
    MainWindow& window = open.window;
    // QTRY_VERIFY waits, since the error box may appear only after start-up has finished.
    QTRY_VERIFY(!catcher.text.isEmpty());
    QString path = QString::fromStdString((open.dir.Path() / "《Tarnel》使用说明.txt").string());
    // The message names the full path of the help file in the test's directory, followed by the
    // system's reason.
    QCOMPARE(catcher.text, "Cannot open file \"" + path + "\". No such file or directory.");
    QCOMPARE(window.windowTitle(), QString("Veskora V1.1    Orsam编"));
    QVERIFY(window.isVisible());
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
