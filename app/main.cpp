// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary's program: one window over the data files of the working directory, or a job
// of its command line that needs no display.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/main_window.h"
#include "app/practice_sheet_command.h"
#include "form/form1.h"

int main(int argc, char* argv[]) {
  const CommandLine command = ParseCommandLine(argc, argv);
  switch (command.job) {
    case CommandLine::Job::kPracticeSheet:
      return RunPracticeSheetCommand(argc, argv, command.arguments[0], command.arguments[1]);
    case CommandLine::Job::kWrongUse:
      std::fputs(qUtf8Printable(CommandLineUsage()), stderr);
      return 2;
    case CommandLine::Job::kOpenWindow:
      break;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  // The id of the installed menu entry: the desktop shows its icon and name for the window.
  QApplication::setDesktopFileName(VESKORA_APP_ID);
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  MainWindow window(form);
  QObject::connect(&clipboard, &QtClipboard::copied, &window, &MainWindow::ShowCopied);
  window.show();
  return application.exec();
}
