// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a desktop user drives it: keys, copying, zoom and a window that grows.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>
#include <QWheelEvent>

#include "app/grid_widget.h"
#include "open_window.h"
#include "platform/gbk.h"

namespace {

// The text the named label shows at this moment.
QString Shown(OpenWindow& open, const char* label) { return open.Find<QLabel>(label)->text(); }

// Makes a cell current as a click would, and gives the grid the keyboard.
GridWidget* SelectCell(OpenWindow& open, int col, int row) {
  // The position is set on the form's grid model; the GridWidget is the view of it and is what
  // takes the keys.
  auto* grid = open.Find<GridWidget>("StringGrid1");
  open.form.StringGrid1.SetCol(col);
  open.form.StringGrid1.SetRow(row);
  // The focus makes later key clicks reach the grid's own key handling.
  grid->setFocus();
  return grid;
}

}  // namespace

class DesktopUseTest : public QObject {
  Q_OBJECT

 private slots:
  void EnterOnTheGridDoesWhatADoubleClickDoes() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    // BitBtn1 shows the pinyin index, whose key cell reads 拼音.
    QTest::mouseClick(open.Find<QPushButton>("BitBtn1"), Qt::LeftButton);

    GridWidget* grid = SelectCell(open, 4, 2);  // hǎo in the pinyin index
    // Return on hǎo opens that syllable's listing: the key cell becomes hǎo, 好 sits in row 2 of
    // three rows, and Label9 counts one character.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(form.StringGrid1.Cell(0, 1), Gbk("hǎo"));
    QCOMPARE(form.StringGrid1.RowCount(), 3);
    QCOMPARE(form.StringGrid1.Cell(1, 2), Gbk("好"));
    QVERIFY(open.Find<QLabel>("Label9")->isVisible());
    QCOMPARE(Shown(open, "Label9"), QString("共 1 字"));

    // Cleared so the comparison below proves this Enter did the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_Enter);  // the keypad's, on 好 in the listing
    QCOMPARE(Shown(open, "Label2"), QString("好"));
    QCOMPARE(Shown(open, "Label3"), QString("hǎo 6划 部首:女"));
    QVERIFY(open.Find<QPlainTextEdit>("memo1")->toPlainText().contains("good; well"));
    QCOMPARE(QApplication::clipboard()->text(), QString("好"));
    // The copy does not happen without a word.
    auto* notice = open.Find<QLabel>("Notice1");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QString("已复制“好”"));
    // The notice is drawn inside the grid's area.
    QVERIFY(open.Find<GridWidget>("StringGrid1")->geometry().contains(notice->geometry()));

    // Leaving the listing for BitBtn5's view hides the count label again.
    QTest::mouseClick(open.Find<QPushButton>("BitBtn5"), Qt::LeftButton);
    QVERIFY(!open.Find<QLabel>("Label9")->isVisible());
  }

  void CtrlCCopiesTheCurrentCellAndChangesNothingElse() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    QTest::mouseClick(open.Find<QPushButton>("BitBtn3"), Qt::LeftButton);
    GridWidget* grid = SelectCell(open, 2, 3);  // a radical of the radical index
    // Records the view, row count, hint and memo before the key, so Ctrl+C can be shown to change
    // only the clipboard.
    const Text viewKey = form.StringGrid1.Cell(0, 1);
    const int rows = form.StringGrid1.RowCount();
    const QString hint = Shown(open, "Label1");
    const QString memo = open.Find<QPlainTextEdit>("memo1")->toPlainText();

    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("马"));
    QCOMPARE(form.StringGrid1.Cell(0, 1), viewKey);
    QCOMPARE(form.StringGrid1.RowCount(), rows);
    // The current cell stays at column 2, row 3.
    QCOMPARE(QPoint(form.StringGrid1.Col(), form.StringGrid1.Row()), QPoint(2, 3));
    QCOMPARE(Shown(open, "Label1"), hint);
    QCOMPARE(open.Find<QPlainTextEdit>("memo1")->toPlainText(), memo);
  }

  // The grid has the keyboard from the start, at the first view's current cell.
  void RightThenCtrlCCopiesTheSecondCellRightAfterStart() {
    OpenWindow open;
    QVERIFY(open.exposed);
    QApplication::clipboard()->clear();
    // The focus arrives through the event loop after showing, hence the retry. Keys then go to
    // whatever widget really has the focus, not to one picked by the test.
    QTRY_VERIFY(open.Find<GridWidget>("StringGrid1")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // From the first view's starting cell, Right moves to the cell holding 啊.
    QCOMPARE(QApplication::clipboard()->text(), QString("啊"));
  }

  void F1ShowsTheHelpText() {
    OpenWindow open;
    QVERIFY(open.exposed);
    // Return on 啊 leaves the memo empty, so the text after F1 can only have come from F1.
    GridWidget* grid = SelectCell(open, 2, 2);  // 啊, which has no explanation
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(open.Find<QPlainTextEdit>("memo1")->toPlainText(), QString());
    QTest::keyClick(grid, Qt::Key_F1);
    QCOMPARE(open.Find<QPlainTextEdit>("memo1")->toPlainText(), QString("帮助"));
  }

  void CtrlQAndCtrlWCloseTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
  }
  void CtrlQAndCtrlWCloseTheWindow() {
    QFETCH(int, key);
    OpenWindow open;
    QVERIFY(open.exposed);
    // The keys go to the line edit rather than the grid, so the shortcut works while a text box
    // receives them; the window closes to hidden.
    QTest::keyClick(open.Find<QLineEdit>("Edit1"), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(!open.window.isVisible());
  }

  void EnterInTheComponentBoxSearches() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* edit = open.Find<QLineEdit>("Edit1");
    edit->setFocus();
    Type(edit, "马");
    QTest::keyClick(edit, Qt::Key_Return);
    // A component search has an empty key cell.
    QCOMPARE(open.form.StringGrid1.Cell(0, 1), Text());
    QCOMPARE(open.form.StringGrid1.RowCount(), 5);  // 妈, 吗 and 马
    // The hint asks for a double click on one of the three columns.
    QVERIFY(Shown(open, "Label1").startsWith("双击“拼音”或“笔划数”或“部首”列"));
  }

  void CtrlFTypingAndEnterLookUpAndTheBoxKeepsTheQueries() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* find = open.Find<QComboBox>("Edit2");
    // Preset text shows that Ctrl+F selects the whole box, so typing then replaces it.
    find->setEditText("old");
    QTest::keyClick(open.Find<GridWidget>("StringGrid1"), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->hasFocus());  // the combo box, which passes keys on to its line edit
    QCOMPARE(find->lineEdit()->selectedText(), QString("old"));

    // Two characters are looked up at once. Row 2 holds 口, the first of them, and the details show
    // 口 with "mouth".
    Type(find, "口好");
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(open.form.StringGrid1.Cell(1, 2), Gbk("口"));
    QCOMPARE(Shown(open, "Label2"), QString("口"));
    QVERIFY(open.Find<QPlainTextEdit>("memo1")->toPlainText().contains("mouth"));

    // Selecting all before each Type makes the new query replace the old one.
    find->lineEdit()->selectAll();
    // Tone-number pinyin: "hao3" opens the listing keyed hǎo, and the keypad's Enter submits like
    // Return.
    Type(find, "hao3");
    QTest::keyClick(find, Qt::Key_Enter);
    QCOMPARE(open.form.StringGrid1.Cell(0, 1), Gbk("hǎo"));

    // Up brings back the queries of this run, the newest first; Down goes the other way.
    find->lineEdit()->selectAll();
    Type(find, "ma");
    QTest::keyClick(find, Qt::Key_Up);
    // The typed "ma" was never submitted, so it is not kept. Two queries are held, and the form's
    // Edit2 follows the box's text in GBK.
    QCOMPARE(find->currentText(), QString("hao3"));
    QTest::keyClick(find, Qt::Key_Up);
    QCOMPARE(find->currentText(), QString("口好"));
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(find->currentText(), QString("hao3"));
    QCOMPARE(open.form.Edit2.GetText(), Gbk("hao3"));
    QCOMPARE(find->count(), 2);

    // What GBK cannot hold is refused on the spot.
    Type(find, "한");
    // Nothing is selected here, so 한 would be added to "hao3"; GBK cannot hold it, and the text
    // stays as it was.
    QCOMPARE(find->currentText(), QString("hao3"));


    // A query that finds nothing says so in a message box.
    MessageBoxCatcher catcher;
    // Armed before the query, so the catcher is ready for the message box the lookup opens.
    catcher.Arm();
    find->lineEdit()->selectAll();
    Type(find, "xyz");
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(catcher.text, QString("没有查到\"xyz\"的汉字或符号"));
    // A failed query leaves the hǎo listing in place.
    QCOMPARE(open.form.StringGrid1.Cell(0, 1), Gbk("hǎo"));

    // Among characters, anything else is left aside, and the box says what.
    find->lineEdit()->selectAll();
    // 好 is looked up; "ok!" is left out and quoted in a tooltip.
    Type(find, "好 ok!");
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(Shown(open, "Label2"), QString("好"));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains("“ok!”"), qPrintable(QToolTip::text()));
    QCOMPARE(find->lineEdit()->placeholderText(), QString("汉字、拼音、笔画数、编码"));
  }

  void BackAndForwardByTheButtonsTheKeysAndTheMouse() {
    OpenWindow open;
    QVERIFY(open.exposed);
    // The key cell is GBK and is converted through UTF-8 to compare with QString literals.
    auto viewKey = [&] {
      return QString::fromStdString(GbkToUtf8(open.form.StringGrid1.Cell(0, 1)));
    };
    auto* back = open.Find<QPushButton>("BitBtn10");
    auto* forward = open.Find<QPushButton>("BitBtn11");
    // No history at start, so back is off. After two views back is on, and forward is off at the
    // newest.
    QVERIFY(!back->isEnabled());
    QTest::mouseClick(open.Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QTest::mouseClick(open.Find<QPushButton>("BitBtn3"), Qt::LeftButton);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewKey(), QString("拼音"));
    QVERIFY(forward->isEnabled());
    // SelectCell gives the grid the focus, so Alt+Left goes through the grid's keys. It goes back
    // to the starting view 区位码, where Panel1 shows and back turns off.
    GridWidget* grid = SelectCell(open, 1, 2);
    QTest::keyClick(grid, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewKey(), QString("区位码"));
    QVERIFY(open.Find<QWidget>("Panel1")->isVisible());
    QVERIFY(!back->isEnabled());
    // Alt+Right works from a text box too and returns to 拼音.
    QTest::keyClick(open.Find<QLineEdit>("Edit1"), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewKey(), QString("拼音"));

    // The mouse's own buttons, over any control of the window.
    QTest::mousePress(open.Find<QPlainTextEdit>("memo1")->viewport(), Qt::ForwardButton);
    QCOMPARE(viewKey(), QString("部首"));
    QTest::mousePress(grid->viewport(), Qt::BackButton);
    QCOMPARE(viewKey(), QString("拼音"));
    QTest::mousePress(open.Find<QLabel>("Label1"), Qt::BackButton);
    QCOMPARE(viewKey(), QString("区位码"));
  }

  // Ctrl+D acts wherever the focus is, though the text boxes would take it for their editing.
  void CtrlDMarksTheCharacterShownWhereverTheFocusIs() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* star = open.Find<QPushButton>("BitBtn15");
    auto* find = open.Find<QComboBox>("Edit2");
    find->setFocus();
    // Looking up 好 shows a character, which enables the star, still unmarked as ☆.
    Type(find, "好");
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(star->isEnabled());
    QCOMPARE(star->text(), QString("☆"));

    QWidget* focus[] = {find->lineEdit(), open.Find<QLineEdit>("Edit1"),
                        open.Find<QPlainTextEdit>("memo1"), open.Find<GridWidget>("StringGrid1")};
    bool marked = false;
    // Each Ctrl+D toggles the mark: on, off, on, off across the four widgets. The loop ends
    // unmarked, and the later click marks 好, leaving exactly one favourite.
    for (QWidget* widget : focus) {
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_D, Qt::ControlModifier);
      marked = !marked;
      QCOMPARE(open.form.ShownIsFavourite(), marked);
      QCOMPARE(star->isChecked(), marked);
      QCOMPARE(star->text(), QString(marked ? "★" : "☆"));
    }
    // The query box kept its text, so no text box treated Ctrl+D as an edit.
    QCOMPARE(find->currentText(), QString("好"));
    QTest::mouseClick(star, Qt::LeftButton);
    QVERIFY(open.form.ShownIsFavourite());
    QCOMPARE(open.form.Favourites1.Characters().size(), 1u);
  }

  void CtrlShiftCCopiesEveryCharacterOfTheView() {
    OpenWindow open;
    QVERIFY(open.exposed);
    // The lookup runs through the window's Dispatch rather than being typed.
    open.window.Dispatch([&] { open.form.LookUp(Gbk("口湖好")); });
    // Rows 2 to 4 hold 口, 湖 and 好, so the cell at column 2, row 4 holds 好's pinyin.
    GridWidget* grid = SelectCell(open, 2, 4);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+C copies the view's characters in row order, while plain Ctrl+C copies only the
    // current cell, hǎo.
    QCOMPARE(QApplication::clipboard()->text(), QString("口湖好"));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("hǎo"));
  }

  void ZoomScalesTheDrawingAndCtrl0RestoresIt() {
    OpenWindow open;
    QVERIFY(open.exposed);
    TForm1& form = open.form;
    GridWidget* grid = SelectCell(open, 1, 2);
    const QSize design = grid->CellRect(1, 2).size();
    // At zoom 100 the cell is 44 by 24 pixels.
    QCOMPARE(design, QSize(44, 24));

    // Ctrl+Plus and Ctrl+Equal each step up: 100 to 110 to 125.
    QTest::keyClick(grid, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(open.window.Zoom(), 125);
    QVERIFY(open.Find<QLabel>("Notice1")->isVisible());
    QCOMPARE(open.Find<QLabel>("Notice1")->text(), QString("缩放 125%"));
    QVERIFY(grid->CellRect(1, 2).width() > design.width());
    QVERIFY(grid->CellRect(1, 2).height() > design.height());
    QCOMPARE(grid->font().pixelSize(), 20);
    QCOMPARE(open.Find<QPlainTextEdit>("memo1")->font().pixelSize(), 19);
    // Only the drawing scales; the model's column width stays at the design's 44.
    QCOMPARE(form.StringGrid1.ColWidth(1), 44);  // the model keeps its design widths
    // At the design size there is no room beside the grid for a larger panel.
    QCOMPARE(open.Find<QWidget>("Panel1")->geometry(), QRect(584, 520, 425, 121));
    QCOMPARE(grid->width(), 561);

    // Four steps down from 125 go through 110, 100 and 90 to 80.
    for (int i = 0; i < 4; ++i) QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(open.window.Zoom(), 80);
    QVERIFY(grid->CellRect(1, 2).width() < design.width());

    QTest::keyClick(grid, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(open.window.Zoom(), 100);
    QCOMPARE(grid->CellRect(1, 2).size(), design);

    // Ctrl and the wheel zoom over the grid; the wheel alone scrolls.
    const QPoint at = grid->CellRect(1, 2).center();
    // One notch of the wheel (120) with Ctrl held zooms one step, from 100 to 110.
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    QCOMPARE(open.window.Zoom(), 110);
  }

  // The grid's paging and scrolling follow the rows really drawn, at every zoom.
  void TheCurrentCellStaysOnScreenAtEveryZoom() {
    OpenWindow open;
    QVERIFY(open.exposed);
    // From 50 to 300, the extremes of the zoom range.
    for (int zoom : {50, 200, 300}) {
      open.window.SetZoom(zoom);
      GridWidget* grid = SelectCell(open, 1, 2);
      // Three PageDowns from row 2 must leave the current cell wholly inside the viewport, and Row
      // > 2 proves it moved.
      for (int i = 0; i < 3; ++i) QTest::keyClick(grid, Qt::Key_PageDown);
      const QRect current =
          grid->CellRect(open.form.StringGrid1.Col(), open.form.StringGrid1.Row());
      QVERIFY2(grid->viewport()->rect().contains(current), qPrintable(QString::number(zoom)));
      QVERIFY(open.form.StringGrid1.Row() > 2);
    }
  }

  // At the design zoom the grid keeps its width, which the code tables fill, and the text pane
  // takes the extra width; both take the extra height.
  void AGrownWindowGivesTheTextPaneTheWidthAndBothTheHeight() {
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;
    auto* grid = open.Find<GridWidget>("StringGrid1");
    const int rows = open.form.StringGrid1.VisibleRowCount();
    // The window grows by 300 by 240 pixels; the expectations below add these amounts to the
    // design geometry.
    const QSize extra(300, 240);
    window.resize(window.size() + extra);

    QCOMPARE(grid->geometry(), QRect(8, 32, 561, 593 + 240));
    // 240 / 25 is 9 in integer arithmetic, so at least 9 more rows must show.
    QVERIFY(open.form.StringGrid1.VisibleRowCount() >= rows + 240 / 25);
    QCOMPARE(open.Find<QWidget>("memo1")->geometry(), QRect(584, 32, 425 + 300, 481 + 240));
    // The panel and BitBtn9 move right and down by the full amounts.
    QCOMPARE(open.Find<QWidget>("Panel1")->geometry(), QRect(584 + 300, 520 + 240, 425, 121));
    QCOMPARE(open.Find<QWidget>("BitBtn9")->geometry(), QRect(928 + 300, 528 + 240, 75, 25));
    // The controls under the grid move down only, while those under the text pane move both ways.
    QCOMPARE(open.Find<QWidget>("BitBtn1")->geometry(), QRect(8, 640 + 240, 89, 25));
    QCOMPARE(open.Find<QWidget>("Edit1")->geometry(), QRect(464, 640 + 240, 105, 23));
    QCOMPARE(open.Find<QWidget>("Label5")->pos(), QPoint(392, 648 + 240));
    QCOMPARE(open.Find<QWidget>("Edit2")->pos(), QPoint(632 + 300, 646 + 240));
    QCOMPARE(open.Find<QWidget>("BitBtn10")->pos(), QPoint(720 + 300, 672 + 240));
    QCOMPARE(open.Find<QWidget>("BitBtn14")->pos(), QPoint(932 + 300, 672 + 240));
    QCOMPARE(open.Find<QWidget>("BitBtn12")->geometry(), QRect(784 + 300, 672 + 240, 70, 25));

    // A request below the minimum is clamped to the minimum size; the frame at that size is 1024
    // by 740.
    window.resize(500, 400);
    QCOMPARE(window.size(), window.minimumSize());
    QCOMPARE(window.frameGeometry().size(), QSize(1024, 740));
  }

  // Zoomed in on a large window the grid takes the room first, as far as the code tables need to
  // show every column; the details panel grows with what is left.
  void AZoomedInLargeWindowShowsEveryColumnOfTheCodeTables_data() {
    QTest::addColumn<int>("zoom");
    QTest::addRow("150 percent") << 150;
    QTest::addRow("200 percent") << 200;
  }

  void AZoomedInLargeWindowShowsEveryColumnOfTheCodeTables() {
    QFETCH(int, zoom);
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;
    // The window is enlarged before zooming, so the layout has the room when the zoom is applied.
    window.resize(1900, 1100);
    window.SetZoom(zoom);
    auto* grid = open.Find<GridWidget>("StringGrid1");
    // BitBtn5 and BitBtn6 show the two code tables.
    for (const char* table : {"BitBtn5", "BitBtn6"}) {
      QTest::mouseClick(open.Find<QPushButton>(table), Qt::LeftButton);
      // Lets the layout settle after the view changes, before cells are measured.
      QCoreApplication::processEvents();
      for (int col = 0; col < open.form.StringGrid1.ColCount(); ++col) {
        // Row 2's cell in every column must be non-empty and lie wholly inside the viewport.
        const QRect cell = grid->CellRect(col, 2);
        QVERIFY2(!cell.isEmpty() && grid->viewport()->rect().contains(cell),
                 qPrintable(QString("%1, column %2").arg(table).arg(col)));
      }
    }
    // What is left after the grid widens the panel past its design width of 425, and the large
    // character in Label2 grows beyond 96 pixels.
    QVERIFY(open.Find<QWidget>("Panel1")->width() > 425);
    QVERIFY(open.Find<QLabel>("Label2")->font().pixelSize() > 96);
    const QRect memo = open.Find<QWidget>("memo1")->geometry();
    QVERIFY(memo.left() > grid->geometry().right());
    QVERIFY(memo.right() < window.width());
  }
};

// A full QApplication for the widgets, the clipboard and the tooltips.
QTEST_MAIN(DesktopUseTest)
#include "desktop_use_test.moc"
