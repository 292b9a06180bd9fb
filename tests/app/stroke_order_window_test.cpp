// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stroke-order view offscreen, on the generated stroke file: opened from the big character
// and by Ctrl+B, its strokes drawn one after another, and what it says when it has none.
#include "app/stroke_order_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainterPathStroker>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/design_font.h"
#include "app/settings.h"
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

  // The stroke order of `character`, asked for with Ctrl+B.
  StrokeOrderWindow* Open(const char* character) {
    window.Dispatch([&] { form.ShowCharInfo(Gbk(character)); });
    QTest::keyClick(Find<QWidget>("StringGrid1"), Qt::Key_B, Qt::ControlModifier);
    return View();
  }
  StrokePlayer& Player() { return form.StrokeOrder1.Player; }
  template <typename Widget>
  Widget* Control(const char* name) {
    return View()->findChild<Widget*>(name);
  }
};

bool IsInk(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 128; }
bool IsNumberBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80; }
bool IsRadicalRed(QRgb pixel) {
  return qRed(pixel) > 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}
bool IsGuideLine(QRgb pixel) {
  return qRed(pixel) > 200 && qGreen(pixel) < qRed(pixel) - 30 && qGreen(pixel) > 100 &&
         std::abs(qGreen(pixel) - qBlue(pixel)) < 20;
}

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
  // The look the learner chooses is kept in the settings: each test starts from none.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QFile::remove(UserSettings()->fileName()); }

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

  void TheClockRunsAndAClickOrEnterReplays() {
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
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(view->Elapsed() < 500);
    // At its end the animation rests, and Space writes it again.
    QTRY_VERIFY_WITH_TIMEOUT(!open.form.StrokeOrder1.Player.Running(), 5000);
    QCOMPARE(view->Elapsed(), 1500);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(view->Elapsed() < 500);
    QVERIFY(open.form.StrokeOrder1.Player.Running());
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

  void TheLearnerPausesStepsAndJumpsByKeysAndButtons() {
    OpenWindowWithStrokes open;
    StrokeOrderWindow* view = open.Open("好");
    QVERIFY(view);
    StrokePlayer& player = open.Player();
    QVERIFY(player.Running());
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(!player.Running());
    const int paused = view->Elapsed();
    QTest::qWait(100);
    QCOMPARE(view->Elapsed(), paused);

    auto key = [&](Qt::Key k) { return [=] { QTest::keyClick(view, k); }; };
    auto button = [&](const char* name) {
      return [=, &open] { QTest::mouseClick(open.Control<QToolButton>(name), Qt::LeftButton); };
    };
    const struct {
      const char* what;
      std::function<void()> input;
      StrokeOrderFrame frame;
    } steps[] = {
        {"Home", key(Qt::Key_Home), {0, 0, false}},
        {"Right", key(Qt::Key_Right), {1, 0, false}},
        {"下一笔", button("SpeedButton4"), {2, 0, false}},
        {"Left", key(Qt::Key_Left), {1, 0, false}},
        {"上一笔", button("SpeedButton2"), {0, 0, false}},
        {"End", key(Qt::Key_End), {6, 0, true}},
        {"Left at the end", key(Qt::Key_Left), {5, 0, false}},
        {"开头", button("SpeedButton1"), {0, 0, false}},
        {"结尾", button("SpeedButton5"), {6, 0, true}},
    };
    for (const auto& step : steps) {
      step.input();
      QVERIFY2(player.Frame() == step.frame, step.what);
      QVERIFY2(!player.Running(), step.what);
      // What is written is drawn, with the numbers of the strokes written so far.
      const QImage shown = Moment(view, view->Elapsed());
      QVERIFY2((Count(shown, IsInk) > 0) == (step.frame.wholeStrokes > 0), step.what);
      QVERIFY2((Count(shown, IsNumberBlue) > 0) == (step.frame.wholeStrokes > 0), step.what);
    }

    // The play button plays from the start after the end, and pauses.
    auto* play = open.Control<QToolButton>("SpeedButton3");
    QCOMPARE(play->accessibleName(), QString("播放"));
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(player.Running());
    QVERIFY(view->Elapsed() < 500);
    QCOMPARE(play->accessibleName(), QString("暂停"));
    QTRY_VERIFY_WITH_TIMEOUT(view->Elapsed() > 0, 5000);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!player.Running());
  }

  void TheSpeedGoesByUpAndDownOrTheSlider() {
    OpenWindowWithStrokes open;
    StrokeOrderWindow* view = open.Open("好");
    auto* slider = open.Control<QSlider>("TrackBar1");
    auto* caption = open.Control<QLabel>("StaticText1");
    QCOMPARE(caption->text(), QString("速度 1×"));
    const struct {
      std::function<void()> input;
      double speed;
      const char* caption;
    } changes[] = {
        {[&] { QTest::keyClick(view, Qt::Key_Up); }, 1.5, "速度 1.5×"},
        {[&] { QTest::keyClick(view, Qt::Key_Down); }, 1, "速度 1×"},
        {[&] { QTest::keyClick(view, Qt::Key_Down); }, 0.75, "速度 0.75×"},
        {[&] { slider->setValue(0); }, 0.25, "速度 0.25×"},
        {[&] { QTest::keyClick(view, Qt::Key_Down); }, 0.25, "速度 0.25×"},
        {[&] { slider->setValue(slider->maximum()); }, 4, "速度 4×"},
        {[&] { QTest::keyClick(view, Qt::Key_Up); }, 4, "速度 4×"},
    };
    for (const auto& change : changes) {
      change.input();
      QCOMPARE(open.Player().Look().speed, change.speed);
      QCOMPARE(kStrokeSpeeds[slider->value()], change.speed);
      QCOMPARE(caption->text(), QString(change.caption));
    }
  }

  void TheNumbersTheRadicalAndTheGridAreTheLearnersChoice() {
    OpenWindowWithStrokes open;
    StrokeOrderWindow* view = open.Open("好");
    QTest::keyClick(view, Qt::Key_End);
    // The check boxes, by mouse and by keyboard.
    QVERIFY(Count(Moment(view, 3000), IsNumberBlue) > 0);
    auto* numbers = open.Control<QCheckBox>("CheckBox1");
    QTest::mouseClick(numbers, Qt::LeftButton);
    QVERIFY(!open.Player().Look().numbers);
    QCOMPARE(Count(Moment(view, 3000), IsNumberBlue), 0);
    QVERIFY(Count(Moment(view, 3000), IsRadicalRed) > 0);
    auto* radical = open.Control<QCheckBox>("CheckBox2");
    radical->setFocus();
    QTest::keyClick(radical, Qt::Key_Space);
    QVERIFY(!open.Player().Look().radicalInRed);
    QCOMPARE(Count(Moment(view, 3000), IsRadicalRed), 0);
    QVERIFY(Count(Moment(view, 3000), IsInk) > 0);

    // The grid, chosen with the keyboard: the diagonals of 米字格, the middle lines of 田字格, none.
    auto* grid = open.Control<QComboBox>("ComboBox1");
    QCOMPARE(grid->currentText(), QString("米字格"));
    const int miLines = Count(Moment(view, 3000), IsGuideLine);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(open.Player().Look().grid, GuideGrid::kTianZiGe);
    const int tianLines = Count(Moment(view, 3000), IsGuideLine);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(open.Player().Look().grid, GuideGrid::kNone);
    QCOMPARE(Count(Moment(view, 3000), IsGuideLine), 0);
    QVERIFY2(tianLines > 0 && miLines > tianLines,
             qPrintable(QString("米 %1, 田 %2").arg(miLines).arg(tianLines)));
  }

  void TheLookIsKeptForTheNextRun() {
    {
      OpenWindowWithStrokes open;
      StrokeOrderWindow* view = open.Open("好");
      QTest::keyClick(view, Qt::Key_Up);
      auto* grid = open.Control<QComboBox>("ComboBox1");
      grid->setFocus();
      QTest::keyClick(grid, Qt::Key_Up);
      QTest::mouseClick(open.Control<QCheckBox>("CheckBox1"), Qt::LeftButton);
    }
    {
      const std::unique_ptr<QSettings> settings = UserSettings();
      QCOMPARE(settings->value("strokes/speed").toDouble(), 1.5);
      QCOMPARE(settings->value("strokes/grid").toString(), QString("tian"));
      QCOMPARE(settings->value("strokes/numbers").toString(), QString("false"));
      QCOMPARE(settings->value("strokes/radical").toString(), QString("true"));
    }
    {
      OpenWindowWithStrokes open;
      open.Open("好");
      QVERIFY(open.Player().Look() == (StrokeOrderLook{1.5, GuideGrid::kTianZiGe, false, true}));
      QCOMPARE(open.Control<QComboBox>("ComboBox1")->currentText(), QString("田字格"));
      QVERIFY(!open.Control<QCheckBox>("CheckBox1")->isChecked());
      QCOMPARE(kStrokeSpeeds[open.Control<QSlider>("TrackBar1")->value()], 1.5);
    }
    // What the file holds that is not understood gives the default.
    {
      const std::unique_ptr<QSettings> settings = UserSettings();
      settings->setValue("strokes/speed", "fast");
      settings->setValue("strokes/grid", "hexagonal");
      settings->setValue("strokes/numbers", "perhaps");
      QVERIFY(SaveUserSettings(*settings));
    }
    OpenWindowWithStrokes open;
    open.Open("好");
    QVERIFY(open.Player().Look() == (StrokeOrderLook{1, GuideGrid::kMiZiGe, true, true}));
  }

  void TheWindowFollowsTheZoom() {
    OpenWindowWithStrokes open;
    StrokeOrderWindow* view = open.Open("好");
    const qreal side = view->CharacterTransform().m11();
    QCOMPARE(view->font().pixelSize(), 13);
    open.window.SetZoom(200);
    QCOMPARE(view->font().pixelSize(), 26);
    const qreal zoomed = view->CharacterTransform().m11() / side;
    QVERIFY2(zoomed > 1.9 && zoomed < 2.2, qPrintable(QString::number(zoomed)));
    open.window.SetZoom(100);
    QCOMPARE(view->CharacterTransform().m11(), side);

    // Opened for the first time at a zoom, it opens at that zoom.
    OpenWindowWithStrokes zoomedFirst;
    zoomedFirst.window.SetZoom(150);
    QCOMPARE(zoomedFirst.Open("口")->font().pixelSize(), 20);
  }

  void EveryControlHasANameForScreenReadersAndTheKeyboardReachesThem() {
    OpenWindowWithStrokes open;
    StrokeOrderWindow* view = open.Open("好");
    for (QWidget* control : view->findChildren<QWidget*>()) {
      if (qobject_cast<QToolButton*>(control) || qobject_cast<QSlider*>(control) ||
          qobject_cast<QComboBox*>(control)) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      }
    }
    // The buttons and the slider have the window's keys; the rest is reached with Tab, in turn
    // from the character's square and back to it.
    QCOMPARE(view->focusWidget(), view);
    QStringList reached;
    for (int k = 0; k < 5; ++k) {
      QTest::keyClick(view->focusWidget(), Qt::Key_Tab);
      reached << view->focusWidget()->objectName();
    }
    QCOMPARE(reached,
             QStringList({"ComboBox1", "CheckBox1", "CheckBox2", "Button1", "StrokeOrder1"}));
  }

  // The number placement is tried on the whole stroke file with the size of the digits drawn:
  // no larger than 14 by 15 pixels, rim included, at the design size.
  void TheNumbersAreAsLargeAsThePlacementAssumes() {
    const QFontMetricsF metrics(DesignFont(17, true));
    QVERIFY2(metrics.horizontalAdvance('0') + 2 <= 14,
             qPrintable(QString::number(metrics.horizontalAdvance('0'))));
    QVERIFY2(metrics.capHeight() + 2 <= 15, qPrintable(QString::number(metrics.capHeight())));
  }
};

QTEST_MAIN(StrokeOrderWindowTest)
#include "stroke_order_window_test.moc"
