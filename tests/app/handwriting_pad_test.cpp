// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handwriting pad offscreen over the small dictionary and a median file of two of its
// characters: opened by its button and its key, written with the mouse, a finger and a pen, its
// candidates, undo and clear, a candidate looked up as the find box does, and a file it cannot
// read.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTabletEvent>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/handwriting_pad_window.h"
#include "app/writing_area.h"
#include "open_window.h"
#include "platform/gbk.h"
#include "support/median_file_bytes.h"

namespace {

// 口 (down, across and down, across) and 子 (across and down to the left, down with a hook,
// across), in the file's steps.
std::string MouthAndChild() {
  // MedianFileOf turns each character and its strokes, each stroke a list of points, into the
  // bytes of a median file. Both characters have three strokes, so the file offers exactly two
  // candidates, which is why button 3 never lights up in these tests.
  return MedianFileOf({
      {U'口', {{{60, 60}, {60, 200}}, {{60, 60}, {200, 60}, {200, 200}}, {{60, 200}, {200, 200}}}},
      {U'子',
       {{{70, 50}, {180, 50}, {128, 110}},
        {{128, 110}, {128, 230}, {110, 220}},
        {{40, 140}, {220, 140}}}},
  });
}

// The strokes of 口 in the writing square's units of 1000.
const std::vector<std::vector<QPointF>> kMouth = {
    {{200, 200}, {200, 500}, {200, 800}},
    {{200, 200}, {500, 200}, {800, 200}, {800, 500}, {800, 800}},
    {{200, 800}, {500, 800}, {800, 800}},
};

// OpenPad hands OpenWindow a setup callable. With the default it writes vesksx.dat; with false it
// writes nothing, which the last test relies on to see the pad's read error.
struct OpenPad : OpenWindow {
  explicit OpenPad(bool withMedianFile = true)
      : OpenWindow([withMedianFile] {
          // The file is opened in binary mode so the bytes go out unchanged. The stream is a
          // temporary, so it is closed and flushed at the end of this statement, before anything
          // can read the file.
          if (withMedianFile) std::ofstream("vesksx.dat", std::ios::binary) << MouthAndChild();
        }) {}

  // Returns null until the pad has been opened once; the first test checks exactly that before
  // clicking the button.
  HandwritingPadWindow* Pad() { return Find<HandwritingPadWindow>("HandwritingPad1"); }
  // Ctrl+E in the main window, and the pad up with the keyboard.
  bool OpenThePad() {
    // Ctrl+E is sent to the grid, a control of the main window, so the shortcut is exercised the
    // way a user at the keyboard would.
    QTest::keyClick(Find<QWidget>("StringGrid1"), Qt::Key_E, Qt::ControlModifier);
    // Pad() is checked first so a pad that never appears fails at once; otherwise qWaitFor polls
    // until the pad is the active window or its timeout passes, and the result is false in either
    // failing case.
    return Pad() && QTest::qWaitFor([this] { return QApplication::activeWindow() == Pad(); });
  }
  WritingArea* Area() { return Pad()->findChild<WritingArea*>("PaintBox1"); }
  // SpeedButton1 to SpeedButton20 hold the candidates; the tests use SpeedButton21 as undo and
  // SpeedButton22 as clear.
  QPushButton* Button(int number) {
    return Pad()->findChild<QPushButton*>(QString("SpeedButton%1").arg(number));
  }
  QString Status() { return Pad()->findChild<QLabel*>("StatusBar1")->text(); }

  // BoxTransform maps the writing square's units of 1000 onto the area's pixels, and toPoint
  // rounds to whole pixels, so kMouth's (200, 200) lands wherever the area's current size puts a
  // fifth of the square.
  QPoint OnScreen(QPointF inBox) { return Area()->BoxTransform().map(inBox).toPoint(); }

  // A stroke as the mouse writes it: press, moves with the button held, release.
  void Write(const std::vector<QPointF>& stroke) {
    WritingArea* area = Area();
    QTest::mousePress(area, Qt::LeftButton, {}, OnScreen(stroke.front()));
    for (size_t k = 1; k < stroke.size(); ++k) {
      // The move is built by hand so that its held buttons carry LeftButton. The area then sees
      // each move as part of the stroke begun by the press.
      QMouseEvent move(QEvent::MouseMove, OnScreen(stroke[k]),
                       area->mapToGlobal(OnScreen(stroke[k])), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      // sendEvent delivers the event at once, so each point is in the stroke before the next one
      // is sent.
      QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, Qt::LeftButton, {}, OnScreen(stroke.back()));
  }
};

}  // namespace

class HandwritingPadTest : public QObject {
  Q_OBJECT

 private slots:
  void TheButtonOpensThePadBesideTheWindow() {
    OpenPad open;
    QVERIFY(open.exposed);
    // Nothing has opened the pad yet, so no window of that name exists.
    QVERIFY(!open.Pad());
    QTest::mouseClick(open.Find<QPushButton>("BitBtn12"), Qt::LeftButton);
    HandwritingPadWindow* pad = open.Pad();
    QVERIFY(pad);
    QVERIFY(pad->isVisible());
    QCOMPARE(open.Status(), QString("在方格里写一个字：鼠标、手写笔或手指都可以。"));
    // All twenty candidate buttons start disabled, since nothing has been written.
    for (int k = 1; k <= 20; ++k)
      QVERIFY(!open.Button(k)->isEnabled());
    // The overlap check runs only when the screen can hold the main window and two pads side by
    // side; on a narrower screen the placement is not checked.
    if (pad->screen()->availableGeometry().width() >=
        open.window.frameGeometry().width() + 2 * pad->frameGeometry().width()) {
      QVERIFY(!pad->frameGeometry().intersects(open.window.frameGeometry()));
    }
    // The pad's own controls all have names a screen reader reads.
    for (QWidget* widget : pad->findChildren<QWidget*>()) {
      // Only controls that can take focus need a name for a screen reader; the object name is
      // shown if one lacks it.
      if (widget->focusPolicy() != Qt::NoFocus) {
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
      }
    }
  }

  void EveryStrokeUndoAndClearUpdateTheCandidates() {
    OpenPad open;
    QVERIFY(open.OpenThePad());
    // Opening by key leaves focus on the writing area, so the later key clicks reach it.
    QCOMPARE(QApplication::focusWidget(), open.Area());
    // After one stroke, both characters of the file stand as candidates, and there is no third.
    open.Write(kMouth[0]);
    QVERIFY(open.Button(1)->isEnabled());
    QVERIFY(open.Button(2)->isEnabled());
    QVERIFY(!open.Button(3)->isEnabled());
    open.Write(kMouth[1]);
    open.Write(kMouth[2]);
    QCOMPARE(open.Button(1)->text(), QString("口"));
    QCOMPARE(open.Button(2)->text(), QString("子"));
    QCOMPARE(open.Button(1)->accessibleName(), QString("第1个候选字：口"));

    // A reference to the model, read again after each undo and clear.
    const HandwritingPad& model = open.Pad()->Model();
    QCOMPARE(model.Strokes().size(), size_t{3});
    // SpeedButton21 takes off the last stroke, so three strokes become two.
    QTest::mouseClick(open.Pad()->findChild<QPushButton*>("SpeedButton21"), Qt::LeftButton);
    QCOMPARE(model.Strokes().size(), size_t{2});
    // Ctrl+Z in the area does the same, so two strokes become one; one stroke still gives
    // candidates.
    QTest::keyClick(open.Area(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(model.Strokes().size(), size_t{1});
    QVERIFY(open.Button(1)->isEnabled());
    open.Write(kMouth[1]);
    open.Write(kMouth[2]);
    QCOMPARE(open.Button(1)->text(), QString("口"));
    // Escape drops every stroke, empties the candidates and disables them.
    QTest::keyClick(open.Area(), Qt::Key_Escape);
    QVERIFY(model.Strokes().empty());
    QVERIFY(open.Button(1)->text().isEmpty());
    QVERIFY(!open.Button(1)->isEnabled());
    open.Write(kMouth[0]);
    // SpeedButton22 clears in the same way after a single stroke.
    QTest::mouseClick(open.Pad()->findChild<QPushButton*>("SpeedButton22"), Qt::LeftButton);
    QVERIFY(model.Strokes().empty());
    QVERIFY(!open.Button(1)->isEnabled());
  }

  void ACandidateClickedIsLookedUpAsTheFindBoxDoesAndThePadClears() {
    OpenPad open;
    QVERIFY(open.OpenThePad());
    for (const auto& stroke : kMouth)
      open.Write(stroke);
    // Clicking a candidate fills the find box on both sides: the form's GBK text, the combo's line
    // edit, and the first history item. It also shows the big character and puts it in grid cell
    // (1, 2).
    QTest::mouseClick(open.Button(1), Qt::LeftButton);
    QCOMPARE(open.form.Edit2.GetText(), Gbk("口"));
    QCOMPARE(open.Find<QComboBox>("Edit2")->lineEdit()->text(), QString("口"));
    QCOMPARE(open.Find<QComboBox>("Edit2")->itemText(0), QString("口"));
    QCOMPARE(open.Find<QLabel>("Label2")->text(), QString("口"));
    QCOMPARE(open.form.StringGrid1.Cell(1, 2), Gbk("口"));
    // Choosing a candidate clears the pad and puts back the opening prompt.
    QVERIFY(!open.Button(1)->isEnabled());
    QCOMPARE(open.Status(), QString("在方格里写一个字：鼠标、手写笔或手指都可以。"));

    // Enter takes the first candidate, a digit the one of its number.
    for (const auto& stroke : kMouth)
      open.Write(stroke);
    // The digit 2 chooses the second candidate, 子.
    QTest::keyClick(open.Area(), Qt::Key_2);
    QCOMPARE(open.form.Edit2.GetText(), Gbk("子"));
    QCOMPARE(open.Find<QLabel>("Label2")->text(), QString("子"));
    for (const auto& stroke : kMouth)
      open.Write(stroke);
    QTest::keyClick(open.Area(), Qt::Key_3);  // no third candidate: nothing happens
    QCOMPARE(open.form.Edit2.GetText(), Gbk("子"));
    // The ignored 3 left the strokes in place, so Return still finds 口 as the first candidate.
    QTest::keyClick(open.Area(), Qt::Key_Return);
    QCOMPARE(open.form.Edit2.GetText(), Gbk("口"));
  }

  void CtrlCCopiesTheFirstCandidate() {
    OpenPad open;
    QVERIFY(open.OpenThePad());
    for (const auto& stroke : kMouth)
      open.Write(stroke);
    // Emptying the clipboard first keeps the comparison from passing on leftover text.
    QApplication::clipboard()->clear();
    QTest::keyClick(open.Area(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("口"));
    QCOMPARE(open.Button(1)->contextMenuPolicy(), Qt::CustomContextMenu);
  }

  void AFingerAndAPenWriteToo() {
    OpenPad open;
    QVERIFY(open.OpenThePad());
    WritingArea* area = open.Area();
    // Deleting a device takes it out of Qt's list of devices again.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    // touchEvent takes a raw pointer; the unique_ptr keeps ownership and deletes the device when
    // the test ends.
    QPointingDevice* screen = device.get();
    // Touch point 0 presses, moves twice and releases at the last move's place. That leaves one
    // stroke of three points.
    QTest::touchEvent(area, screen).press(0, open.OnScreen(kMouth[0][0]));
    QTest::touchEvent(area, screen).move(0, open.OnScreen(kMouth[0][1]));
    QTest::touchEvent(area, screen).move(0, open.OnScreen(kMouth[0][2]));
    QTest::touchEvent(area, screen).release(0, open.OnScreen(kMouth[0][2]));
    QCOMPARE(open.Pad()->Model().Strokes().size(), size_t{1});
    QCOMPARE(open.Pad()->Model().Strokes()[0].size(), size_t{3});
    QVERIFY(open.Button(1)->isEnabled());

    // The pen's events are sent with the primary pointing device.
    const QPointingDevice* pen = QPointingDevice::primaryPointingDevice();
    const auto tablet = [&](QEvent::Type type, QPointF inBox, Qt::MouseButtons buttons) {
      const QPointF at = open.OnScreen(inBox);
      // The pressure is 0.5 and the tilts and rotation are zero. The single button is LeftButton
      // for press and release and NoButton for a move, while `buttons` gives the held state.
      QTabletEvent event(type, pen, at, area->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, Qt::NoModifier,
                         type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, buttons);
      QApplication::sendEvent(area, &event);
      // An accepted tablet event shows that the area handles the pen itself, rather than leaving
      // it to the mouse events Qt would synthesize.
      QVERIFY(event.isAccepted());
    };
    // The pen writes the second and third strokes after the finger's first, so 口 is recognized
    // from strokes of two devices.
    for (size_t k = 1; k < kMouth.size(); ++k) {
      tablet(QEvent::TabletPress, kMouth[k].front(), Qt::LeftButton);
      for (QPointF point : kMouth[k])
        tablet(QEvent::TabletMove, point, Qt::LeftButton);
      tablet(QEvent::TabletRelease, kMouth[k].back(), Qt::NoButton);
    }
    QCOMPARE(open.Button(1)->text(), QString("口"));
  }

  void WithoutItsFileThePadSaysSoAndTheWindowWorksOn() {
    // No median file is written, so the pad cannot read its data.
    OpenPad open(false);
    QVERIFY(open.OpenThePad());
    QVERIFY(open.Pad()->isVisible());
    // The status begins with the pad's message and carries the reading error's own text.
    QVERIFY2(open.Status().startsWith("手写识别的数据文件 vesksx.dat 读不出来"),
             qPrintable(open.Status()));
    QVERIFY2(open.Status().contains("Cannot open file"), qPrintable(open.Status()));
    // A stroke is still taken, but no candidate appears.
    open.Write(kMouth[0]);
    QVERIFY(!open.Button(1)->isEnabled());
    // The main window's lookup keeps working without the pad's data.
    open.window.Dispatch([&] { open.form.LookUp(Gbk("口")); });
    QCOMPARE(open.Find<QLabel>("Label2")->text(), QString("口"));
  }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(HandwritingPadTest)
#include "handwriting_pad_test.moc"
