// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main grid as a screen reader sees it, offscreen: a table of the grid's rows and columns with
// its headers, cells named by their texts and described by the character database, the events
// that tell a reader of a move or a new view, and the focus frame on the current cell.
#include "app/grid_accessibility.h"

#include <QAccessible>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "app/grid_widget.h"
#include "app/color_scheme.h"
#include "open_window.h"
#include "platform/gbk.h"

namespace {

// What an event told: its kind, and the cell it told of (or the table's name).
struct Told {
  QAccessible::Event type;
  QString name;
  int row = -1;
  int col = -1;
};

std::vector<Told>* recording = nullptr;

void Record(QAccessibleEvent* event) {
  if (!recording) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  Told told{event->type(), iface ? iface->text(QAccessible::Name) : QString()};
  if (QAccessibleTableCellInterface* cell = iface ? iface->tableCellInterface() : nullptr) {
    told.row = cell->rowIndex();
    told.col = cell->columnIndex();
  }
  recording->push_back(told);
}

// Records the events sent while it lives. Qt hands events on only while the platform's
// accessibility is on, as a screen reader turns it on over AT-SPI; offscreen the recorder turns it
// on, as Qt's own tests do, through the platform's private interface.
struct EventRecorder {
  EventRecorder() {
    QAccessible::installUpdateHandler(&Record);
    Platform()->setActive(true);
    recording = &events;
  }
  ~EventRecorder() {
    recording = nullptr;
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
  }
  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  std::vector<Told> Of(QAccessible::Event type) const {
    std::vector<Told> found;
    for (const Told& told : events)
      if (told.type == type) found.push_back(told);
    return found;
  }
  std::vector<Told> events;
};

QAccessibleInterface* TableOf(OpenWindow& open) {
  return QAccessible::queryAccessibleInterface(open.Find<GridWidget>("StringGrid1"));
}

QStringList Names(const QList<QAccessibleInterface*>& cells) {
  QStringList names;
  for (QAccessibleInterface* cell : cells) names << cell->text(QAccessible::Name);
  return names;
}

// The qu-wei table's place of a GB2312 character given by its qu-wei code.
int RowOfQuwei(int code) { return (code / 100 - 16) * 10 + code % 100 / 10 + 2; }
int ColOfQuwei(int code) { return code % 10 + 1; }

}  // namespace

class GridAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void TheGridIsATableOfItsRowsAndColumns() {
    OpenWindow open;
    QVERIFY(open.exposed);
    QAccessibleInterface* table = TableOf(open);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QString("字表"));
    QCOMPARE(table->text(QAccessible::Description),
             QString("双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), open.form.StringGrid1.RowCount());
    QCOMPARE(cells->columnCount(), 11);
    QVERIFY(!cells->cellAt(cells->rowCount(), 0));
    QVERIFY(!cells->cellAt(0, 11));
    QVERIFY(!cells->cellAt(-1, 0));
    QCOMPARE(cells->columnDescription(2), QString("1"));
    QCOMPARE(cells->rowDescription(RowOfQuwei(2635)), QString("2630"));

    struct Case {
      int row;
      int col;
      const char* name;
      QAccessible::Role role;
      const char* description;
      QStringList columnHeaders;
      QStringList rowHeaders;
    };
    const Case cases[] = {
        // 啊 has no record in the small dictionary; 好 has two, with two readings.
        {RowOfQuwei(1601), ColOfQuwei(1601), "啊", QAccessible::Cell, "", {"1", "C6"}, {"1600"}},
        {RowOfQuwei(2635), ColOfQuwei(2635), "好", QAccessible::Cell,
         "拼音 hǎo、hào，6 划，部首 女", {"5", "C6"}, {"2630"}},
        {RowOfQuwei(1600), ColOfQuwei(1600), "", QAccessible::Cell, "", {"0", "C6"}, {"1600"}},
        // A header cell is headed by the headers of its column and row, itself among them.
        {1, 0, "区位码", QAccessible::ColumnHeader, "", {"区位码", "C6"}, {"区位码"}},
        {0, 4, "C6", QAccessible::ColumnHeader, "", {"3", "C6"}, {"C6"}},
        {RowOfQuwei(8790), 0, "8790", QAccessible::RowHeader, "", {"区位码", "C6"}, {"8790"}},
    };
    for (const Case& c : cases) {
      const QString where = QString("row %1, column %2").arg(c.row).arg(c.col);
      QAccessibleInterface* cell = cells->cellAt(c.row, c.col);
      QVERIFY2(cell, qPrintable(where));
      QCOMPARE(cell->text(QAccessible::Name), QString(c.name));
      QCOMPARE(cell->role(), c.role);
      QCOMPARE(cell->text(QAccessible::Description), QString(c.description));
      QCOMPARE(cell->parent(), table);
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      QVERIFY2(place, qPrintable(where));
      QCOMPARE(place->rowIndex(), c.row);
      QCOMPARE(place->columnIndex(), c.col);
      QCOMPARE(Names(place->columnHeaderCells()), c.columnHeaders);
      QCOMPARE(Names(place->rowHeaderCells()), c.rowHeaders);
      QCOMPARE(cells->cellAt(c.row, c.col), cell);  // asked again, the same cell
    }
  }

  // The index views hide their row numbers in a column one pixel wide: it heads no row.
  void AHiddenColumnHeadsNoRow() {
    OpenWindow open;
    QVERIFY(open.exposed);
    QTest::mouseClick(open.Find<QPushButton>("BitBtn1"), Qt::LeftButton);  // the pinyin index
    QAccessibleTableInterface* cells = TableOf(open)->tableInterface();
    QAccessibleInterface* reading = cells->cellAt(2, 4);
    QCOMPARE(reading->text(QAccessible::Name), QString("hǎo"));
    QCOMPARE(Names(reading->tableCellInterface()->rowHeaderCells()), QStringList());
    QCOMPARE(Names(reading->tableCellInterface()->columnHeaderCells()),
             (QStringList{"三声", "C6"}));
    QVERIFY(cells->cellAt(2, 0)->state().invisible);
    QVERIFY(!reading->state().invisible);
  }

  void TheChildrenAreTheCellsOnScreen() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* grid = open.Find<GridWidget>("StringGrid1");
    QAccessibleInterface* table = TableOf(open);
    const std::vector<int> rows = grid->RowsOnScreen();
    const std::vector<int> cols = grid->ColsOnScreen();
    QCOMPARE(cols.size(), size_t{11});
    QVERIFY(rows.size() > 10 && rows.size() < 40);
    QCOMPARE(table->childCount(), int(rows.size() * cols.size()));
    for (int index = 0; index < table->childCount(); ++index) {
      QAccessibleInterface* cell = table->child(index);
      QCOMPARE(table->indexOfChild(cell), index);
      QCOMPARE(cell->tableCellInterface()->rowIndex(), rows[index / cols.size()]);
      QCOMPARE(cell->tableCellInterface()->columnIndex(), cols[index % cols.size()]);
    }
    QVERIFY(!table->child(table->childCount()));

    // A point on screen finds its cell.
    QAccessibleInterface* shown = table->tableInterface()->cellAt(5, 3);
    const QRect onScreen = shown->rect();
    QCOMPARE(onScreen.size(), grid->CellRect(3, 5).size());
    QCOMPARE(table->childAt(onScreen.center().x(), onScreen.center().y()), shown);
    QVERIFY(!shown->state().offscreen);

    // A cell scrolled away is no child until it comes on screen; the frozen rows stay.
    QAccessibleInterface* far = table->tableInterface()->cellAt(RowOfQuwei(8794), 5);
    QCOMPARE(table->indexOfChild(far), -1);
    QVERIFY(far->state().offscreen);
    QVERIFY(far->rect().isEmpty());
    open.form.StringGrid1.SetRow(RowOfQuwei(8794));
    QVERIFY(table->indexOfChild(far) >= 0);
    QVERIFY(table->indexOfChild(table->tableInterface()->cellAt(1, 5)) >= 0);
  }

  void MovingTheCurrentCellTellsTheReader() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* grid = open.Find<GridWidget>("StringGrid1");
    grid->setFocus();
    QCoreApplication::processEvents();
    EventRecorder recorder;
    const int row = RowOfQuwei(1601);

    // From the first cell, position 1600, which holds nothing, to 啊.
    QTest::keyClick(grid, Qt::Key_Right);
    const std::vector<Told> focus = recorder.Of(QAccessible::Focus);
    QCOMPARE(focus.size(), size_t{1});
    QCOMPARE(focus[0].name, QString("啊"));
    QCOMPARE(focus[0].row, row);
    QCOMPARE(focus[0].col, 2);
    QCOMPARE(recorder.Of(QAccessible::SelectionRemove).at(0).col, 1);
    QCOMPARE(recorder.Of(QAccessible::SelectionAdd).at(0).name, QString("啊"));
    QAccessibleInterface* current = TableOf(open)->tableInterface()->cellAt(row, 2);
    QVERIFY(current->state().focused && current->state().selected);
    QVERIFY(!TableOf(open)->tableInterface()->cellAt(row, 1)->state().selected);
    QCOMPARE(TableOf(open)->focusChild(), current);
    QCOMPARE(TableOf(open)->tableInterface()->selectedCells(), QList{current});

    // A click moves it too; a click on a header cell moves nothing and tells nothing.
    recorder.events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(5, row + 1).center());
    QCOMPARE(recorder.Of(QAccessible::Focus).size(), size_t{1});
    QCOMPARE(recorder.Of(QAccessible::Focus)[0].row, row + 1);
    QCOMPARE(recorder.Of(QAccessible::Focus)[0].col, 5);
    recorder.events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(5, 1).center());
    QCOMPARE(recorder.Of(QAccessible::Focus).size(), size_t{0});
  }

  // Tabbing into the grid lands the reader on the current cell, after the grid itself.
  void TheKeyboardComingToTheGridTellsItsCurrentCell() {
    OpenWindow open;
    QVERIFY(open.exposed);
    open.Find<QPushButton>("BitBtn7")->setFocus();
    QCoreApplication::processEvents();
    EventRecorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("StringGrid1"));
    QTRY_VERIFY(!recorder.Of(QAccessible::Focus).empty() &&
                recorder.Of(QAccessible::Focus).back().row == 2);
    QCOMPARE(recorder.Of(QAccessible::Focus).back().col, 1);
  }

  // A new view resets the table: the cells of the old view are let go, and the current cell of
  // the new one is selected.
  void ANewViewResetsTheTable() {
    OpenWindow open;
    QVERIFY(open.exposed);
    QAccessibleTableInterface* cells = TableOf(open)->tableInterface();
    const QAccessible::Id old = QAccessible::uniqueId(cells->cellAt(5, 3));
    auto* button = open.Find<QPushButton>("BitBtn6");  // the internal codes
    button->setFocus();
    EventRecorder recorder;
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(recorder.Of(QAccessible::TableModelChanged).size(), size_t{1});
    QVERIFY(!QAccessible::accessibleInterface(old));
    QCOMPARE(cells->columnCount(), 17);
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QString("机内码"));
    QCOMPARE(recorder.Of(QAccessible::SelectionAdd).size(), size_t{1});
    QCOMPARE(recorder.Of(QAccessible::Focus).size(), size_t{0});  // the button has the keyboard

    // A sort of a listing writes new texts into the same counts: a new view too.
    open.window.Dispatch([&] { open.form.ListCharsByValue(Gbk("6")); });
    QTRY_COMPARE(recorder.Of(QAccessible::TableModelChanged).size(), size_t{2});
  }

  // A reader walking the whole internal-code table asks for some twenty thousand cells; those off
  // screen are let go again, while what it holds in the same turn stays valid.
  void CellsOffScreenAreLetGo() {
    OpenWindow open;
    QVERIFY(open.exposed);
    QTest::mouseClick(open.Find<QPushButton>("BitBtn6"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QAccessibleTableInterface* cells = TableOf(open)->tableInterface();
    std::vector<QAccessible::Id> made;
    for (int row = 0; row < cells->rowCount(); ++row) {
      for (int col = 0; col < cells->columnCount(); ++col)
        made.push_back(QAccessible::uniqueId(cells->cellAt(row, col)));
    }
    QVERIFY(made.size() > 20000);
    for (QAccessible::Id id : made) QVERIFY(QAccessible::accessibleInterface(id));
    QCoreApplication::processEvents();
    int kept = 0;
    for (QAccessible::Id id : made) kept += QAccessible::accessibleInterface(id) != nullptr;
    QVERIFY2(kept <= TableOf(open)->childCount() + 1, qPrintable(QString::number(kept)));
    QVERIFY(QAccessible::accessibleInterface(made[2 * 17 + 1]));  // the current cell, on screen
    // Asked again, a cell let go is made anew.
    QCOMPARE(cells->cellAt(900, 3)->text(QAccessible::Name),
             QString::fromStdString(GbkToUtf8(open.form.StringGrid1.Cell(3, 900))));
  }

  // The current cell of the grid with the keyboard has a frame in a colour apart from its
  // background, whatever the palette.
  void TheFocusFrameStandsOutInALightAndADarkPalette_data() {
    QTest::addColumn<QPalette>("palette");
    auto paletteOf = [](QColor base, QColor text, QColor highlight, QColor highlightedText) {
      QPalette palette;
      palette.setColor(QPalette::Base, base);
      palette.setColor(QPalette::Text, text);
      palette.setColor(QPalette::Highlight, highlight);
      palette.setColor(QPalette::HighlightedText, highlightedText);
      return palette;
    };
    QTest::addRow("light") << paletteOf(Qt::white, Qt::black, QColor(48, 140, 198), Qt::white);
    QTest::addRow("dark") << paletteOf(QColor(30, 30, 30), Qt::white, QColor(42, 130, 218),
                                       Qt::black);
  }

  void TheFocusFrameStandsOutInALightAndADarkPalette() {
    QFETCH(QPalette, palette);
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* grid = open.Find<GridWidget>("StringGrid1");
    grid->setPalette(palette);
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    const QRect cell = grid->CellRect(open.form.StringGrid1.Col(), open.form.StringGrid1.Row());
    const QImage image = grid->viewport()->grab().toImage();
    const QColor background = image.pixelColor(cell.right() - 3, cell.bottom() - 3);
    QCOMPARE(background, palette.color(QPalette::Highlight));
    // Every pixel of the frame, one pixel in from the cell's edge.
    const QRect frame = cell.adjusted(1, 1, -1, -1);
    for (int x = frame.left(); x <= frame.right(); ++x) {
      for (int y : {frame.top(), frame.bottom()}) {
        QVERIFY2(ContrastRatio(image.pixelColor(x, y), background) >= 3,
                 qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
      for (int x : {frame.left(), frame.right()}) {
        QVERIFY2(ContrastRatio(image.pixelColor(x, y), background) >= 3,
                 qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
    // Without the keyboard the current cell keeps its colour and loses the frame.
    open.Find<QPushButton>("BitBtn1")->setFocus();
    const QImage unfocused = grid->viewport()->grab().toImage();
    QCOMPARE(unfocused.pixelColor(frame.left(), frame.center().y()), background);
  }
};

QTEST_MAIN(GridAccessibilityTest)
#include "grid_accessibility_test.moc"
