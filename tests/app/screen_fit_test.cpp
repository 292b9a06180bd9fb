// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window fits the screen it opens on: at its design place and size where the screen has room
// for them, centred where its place has not, and at the largest zoom that fits where the screen is
// smaller than the window, with every control within reach. The test runs on several screens.
#include <QPushButton>
#include <QScreen>

#include "app/zoom_steps.h"
#include "open_window.h"

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void TheWindowFitsTheScreen() {
    OpenWindow open;
    QVERIFY(open.exposed);
    MainWindow& window = open.window;
    QCoreApplication::processEvents();
    const QRect available = window.screen()->availableGeometry();
    qInfo() << "screen" << available << "window" << window.frameGeometry();

    // The largest step at which the design's 1024 x 740 fit.
    int expectedZoom = kZoomSteps.front();
    for (int step : kZoomSteps) {
      if (step <= 100 && 1024 * step / 100 <= available.width() &&
          740 * step / 100 <= available.height()) {
        expectedZoom = step;
      }
    }
    QCOMPARE(window.Zoom(), expectedZoom);
    QVERIFY(available.contains(window.frameGeometry()));
    if (available.contains(QRect(111, 72, 1024, 740))) {
      QCOMPARE(window.frameGeometry(), QRect(111, 72, 1024, 740));
    } else {
      QVERIFY(qAbs(window.frameGeometry().center().x() - available.center().x()) <= 1);
    }
    // Every control lies inside the window, and nothing is larger than the screen.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      QVERIFY2(window.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    QVERIFY(window.minimumSize().width() <= available.width());
    QVERIFY(window.minimumSize().height() <= available.height());
    // Zooming in never makes the window larger than the screen.
    window.SetZoom(300);
    QVERIFY(window.minimumSize().width() <= available.width());
    QVERIFY(window.minimumSize().height() <= available.height());
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
