// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's program as its benchmark runs it: the same window over the data of the working
// directory, ending as soon as the window has first been painted, with all data loaded.
#include <QApplication>

#include "app/application_setup.h"
#include "app/desktop_services.h"
#include "app/main_window.h"
#include "app/user_state.h"
#include "bench/first_paint_end.h"
#include "form/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetUpApplication();
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  KeepUserState(form);
  MainWindow window(form);
  FirstPaintEnd end(window, [&form] {
    return form.ListBox0.Count() > 2 && form.StringGrid2.RowCount() > 2 &&
           !form.memo1.Lines().empty();
  });
  window.show();
  return application.exec();
}
