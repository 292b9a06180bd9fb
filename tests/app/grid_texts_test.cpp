// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No cell of the main grid cuts its text, on the generated data, in the views that hold the
// longest texts, at the design size and zoomed.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <unistd.h>

#include "app/desktop_services.h"
#include "app/grid_widget.h"
#include "app/main_window.h"
#include "form/form1.h"
#include "platform/gbk.h"

namespace {

// The window started in the generated data folder, as the program runs.
struct WindowOnGeneratedData {
  WindowOnGeneratedData() : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(VESKORA_DATA_DIR);
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
  }
  ~WindowOnGeneratedData() { std::filesystem::current_path(previous); }

  std::filesystem::path previous;
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form{clipboard, dialogs};
  MainWindow window{form};
  bool exposed = false;
};

// The cells whose text is wider than the cell leaves for it at the grid's present zoom.
QStringList CutTexts(const GridWidget& widget, const Grid& grid) {
  const QFontMetrics metrics(widget.font());
  const double scale = widget.Scale();
  const int inset = qRound(2 * scale);
  QStringList cut;
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (grid.ColWidth(col) <= 1) continue;  // a column meant to be hidden
    const int room = int(grid.ColWidth(col) * scale) - 1 - inset;
    for (int row = 0; row < grid.RowCount(); ++row) {
      const QString text = QString::fromStdString(GbkToUtf8(grid.Cell(col, row)));
      if (metrics.horizontalAdvance(text) > room)
        cut << QString("(%1,%2) %3").arg(col).arg(row).arg(text);
    }
  }
  return cut;
}

}  // namespace

class GridTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void NoCellCutsItsText_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("zoom");
    for (int zoom : {100, 200}) {
      for (const char* view : {"pinyin index", "every record", "zhuang", "code table"}) {
        QTest::addRow("%s at %d%%", view, zoom) << QString(view) << zoom;
      }
    }
  }

  void NoCellCutsItsText() {
    QFETCH(QString, view);
    QFETCH(int, zoom);
    WindowOnGeneratedData open;
    QVERIFY(open.exposed);
    open.window.SetZoom(zoom);
    if (view == "pinyin index") {
      QTest::mouseClick(open.window.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    } else if (view == "every record") {
      // One byte holds no component: the search lists every record of the database, and so
      // every reading of the data.
      open.window.Dispatch([&] {
        open.form.Edit1.SetText("x");
        open.form.Edit1DblClick();
      });
    } else if (view == "zhuang") {
      open.window.Dispatch([&] { open.form.LookUp(Gbk("zhuang")); });
    } else {
      QTest::mouseClick(open.window.findChild<QPushButton*>("BitBtn6"), Qt::LeftButton);
    }
    QVERIFY(open.form.StringGrid1.RowCount() > 2);
    auto* widget = open.window.findChild<GridWidget*>("StringGrid1");
    QTRY_COMPARE(CutTexts(*widget, open.form.StringGrid1), QStringList());
  }
};

QTEST_MAIN(GridTextsTest)
#include "grid_texts_test.moc"
