// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's program: one window over the data files of the working directory, or a task
// of the command line run without a display.
#include <QApplication>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/main_window.h"
#include "app/user_state.h"
#include "form/form1.h"

int main(int argc, char* argv[]) {
  // Decided before any application object: a task must run where no display is.
  const CommandLine command = ParseCommandLine(argc, argv);
  if (command.task != CommandLine::Task::kWindow) return RunTask(command, argc, argv);

  QApplication application(argc, argv);
  SetUpApplication();
  // The id of the installed menu entry: the desktop shows its icon and name for the window.
  QApplication::setDesktopFileName(VESKORA_APP_ID);
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  KeepUserState(form);
  MainWindow window(form);
  QObject::connect(&clipboard, &QtClipboard::copied, &window, &MainWindow::ShowCopied);
  window.show();
  return application.exec();
}
