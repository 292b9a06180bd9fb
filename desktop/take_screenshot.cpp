// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// take_screenshot: opens the dictionary's window as the program does, in the data folder it is
// started in and with the user's settings and language, looks up a query as the find box does,
// and saves what the screen shows of the window as a PNG. scripts/screenshots runs it under a
// virtual X server for the pictures of the README and the AppStream metadata.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/application_setup.h"
#include "app/desktop_services.h"
#include "app/main_window.h"
#include "form/form1.h"
#include "platform/gbk.h"

namespace {

// Time for the start-up, and then for the look-up's widgets to settle and paint.
constexpr int kSettleMilliseconds = 700;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: take_screenshot OUT.png QUERY\n");
    return 2;
  }
  SetUpApplication();
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  MainWindow window(form);
  window.show();
  const QString out = QString::fromLocal8Bit(argv[1]);
  const Text query = Utf8ToGbkReplacing(argv[2]);
  int status = 1;
  QTimer::singleShot(kSettleMilliseconds, &window, [&] {
    form.Edit2.SetText(query);
    window.Dispatch([&] { form.LookUp(query); });
    QTimer::singleShot(kSettleMilliseconds, &window, [&] {
      const QRect frame = window.frameGeometry();
      const QPixmap shot =
          window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
      status = shot.save(out, "PNG") ? 0 : 1;
      if (status != 0) std::fprintf(stderr, "take_screenshot: cannot write %s\n", argv[1]);
      QApplication::quit();
    });
  });
  application.exec();
  return status;
}
