// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-order view offscreen, on the generated stroke file: opened from the big character
// and by Ctrl+B, its strokes drawn one after another, and what it says when it has none.
#include "app/stroke_order_window.h"

#include <QImage>
#include <QLabel>
#include <QPainterPathStroker>
#include <QtTest>
#include <filesystem>

#include "app/stroke_paths.h"
#include "open_window.h"
#include "platform/gbk.h"
#include "strokes/stroke_file_format.h"

namespace {

// The small dictionary with the generated stroke file in place of its own.
struct OpenWindowWithStrokes : OpenWindow {
  OpenWindowWithStrokes()
      : OpenWindow([] {
          std::filesystem::copy_file(
              std::filesystem::path(VESKORA_DATA_DIR) / std::string(kStrokeFileName),
              std::string(kStrokeFileName), std::filesystem::copy_options::overwrite_existing);
        }) {}

  StrokeOrderWindow* View() { return Find<StrokeOrderWindow>("StrokeOrder1"); }
};

bool IsInk(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 128; }
bool IsNumberBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80; }

// The character's square at a moment of the animation, white where the view paints nothing.
QImage Moment(StrokeOrderWindow* view, int elapsed) {
  view->ShowAt(elapsed);
  QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect square = view->CharacterTransform().mapRect(QRectF(0, 0, 1024, 1024)).toRect();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!square.contains(x, y)) image.setPixel(x, y, qRgb(255, 255, 255));
  return image;
}

int Count(const QImage& image, bool (*is)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += is(image.pixel(x, y));
  return count;
}

}  // namespace

class StrokeOrderWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheBigCharacterOpensHaosSixStrokesDrawnInOrder() {
    OpenWindowWithStrokes open;
    QVERIFY(open.exposed);
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    QVERIFY(!open.View());  // nothing of the view before it is asked for
    auto* label2 = open.Find<QLabel>("Label2");
    QTest::mouseClick(label2, Qt::LeftButton);
    QTest::mouseDClick(label2, Qt::LeftButton);
    StrokeOrderWindow* view = open.View();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QString("笔顺：好（6 笔）"));
    QVERIFY(!view->findChild<QLabel*>("Message")->isVisible());
    // Beside the main window, hiding none of it, when the screen has room.
    if (view->screen()->availableGeometry().width() >=
        open.window.frameGeometry().width() + 2 * view->frameGeometry().width()) {
      QVERIFY(!view->frameGeometry().intersects(open.window.frameGeometry()));
    }

    const std::vector<Stroke> strokes = open.form.StrokeOrder1.Strokes()->strokes;
    QCOMPARE(strokes.size(), size_t{6});
    // Stroke k is whole at (k + 1) * 500 ms; the last moment before the end state stands in for
    // the last stroke, as the end state adds the numbers.
    std::vector<QImage> moments = {Moment(view, 0)};
    for (int k = 1; k <= 6; ++k) moments.push_back(Moment(view, k < 6 ? k * 500 : 2999));
    QCOMPARE(Count(moments[0], IsInk), 0);
    for (int k = 0; k < 6; ++k) {
      const QImage& before = moments[k];
      const QImage& after = moments[k + 1];
      QVERIFY2(Count(after, IsInk) > Count(before, IsInk), qPrintable(QString::number(k)));
      // What the step inks lies in stroke k's outline (its antialiased rim included).
      QPainterPathStroker rim;
      rim.setWidth(3);
      const QPainterPath outline = view->CharacterTransform().map(OutlinePath(strokes[k]));
      const QPainterPath region = outline.united(rim.createStroke(outline));
      int inked = 0;
      int inside = 0;
      for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
          if (IsInk(before.pixel(x, y)) || !IsInk(after.pixel(x, y))) continue;
          ++inked;
          inside += region.contains(QPointF(x + 0.5, y + 0.5));
        }
      }
      QVERIFY2(inside >= inked * 99 / 100,
               qPrintable(QString("stroke %1: %2 of %3 inside").arg(k).arg(inside).arg(inked)));
    }
    // Half way through a stroke, half of it or so is inked.
    const int halfway = Count(Moment(view, 1250), IsInk);
    QVERIFY(halfway > Count(moments[2], IsInk) && halfway < Count(moments[3], IsInk));

    // The end state: the numbers come; the radical 女's three strokes are red, 子's black.
    const QImage end = Moment(view, 3000);
    QVERIFY(Count(end, IsNumberBlue) > 0);
    QCOMPARE(Count(moments[6], IsNumberBlue), 0);
    const QPointF firstOfZi = view->CharacterTransform().map(
        QPointF(strokes[3].median[1].x, strokes[3].median[1].y));
    const QPointF firstOfNu = view->CharacterTransform().map(
        QPointF(strokes[0].median[1].x, strokes[0].median[1].y));
    QCOMPARE(QColor(end.pixel(firstOfZi.toPoint())), QColor(0, 0, 0));
    QCOMPARE(QColor(end.pixel(firstOfNu.toPoint())), QColor(204, 0, 0));
  }

  void TheClockRunsAndAClickReplays() {
    OpenWindowWithStrokes open;
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("口")); });
    QTest::keyClick(open.Find<QWidget>("StringGrid1"), Qt::Key_B, Qt::ControlModifier);
    StrokeOrderWindow* view = open.View();
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), QString("笔顺：口（3 笔）"));
    QTRY_VERIFY_WITH_TIMEOUT(view->Elapsed() >= 1500, 5000);
    QTest::mouseClick(view, Qt::LeftButton);
    QVERIFY(view->Elapsed() < 500);
    view->ShowAt(1000);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(view->Elapsed() < 500);
  }

  void WithoutStrokesTheViewSaysSo_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("message");
    QTest::newRow("a symbol") << "＠" << "“＠”没有笔顺数据。";
    QTest::newRow("an empty panel") << "" << "详细信息中没有汉字。先双击一个汉字，再看它的笔顺。";
  }
  void WithoutStrokesTheViewSaysSo() {
    QFETCH(QString, symbol);
    QFETCH(QString, message);
    OpenWindowWithStrokes open;
    open.window.Dispatch([&] { open.form.ShowSymbolCode(Gbk(symbol.toStdString())); });
    auto* label2 = open.Find<QLabel>("Label2");
    if (symbol.isEmpty()) {
      QVERIFY(!label2->isVisible());
      QTest::keyClick(open.Find<QWidget>("StringGrid1"), Qt::Key_B, Qt::ControlModifier);
    } else {
      label2->setFocus();
      QTest::keyClick(label2, Qt::Key_Return);
    }
    StrokeOrderWindow* view = open.View();
    QVERIFY(view);
    auto* shown = view->findChild<QLabel*>("Message");
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), message);
    QCOMPARE(view->windowTitle(), QString("笔顺"));
  }
};

QTEST_MAIN(StrokeOrderWindowTest)
#include "stroke_order_window_test.moc"
