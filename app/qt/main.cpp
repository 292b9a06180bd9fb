// The dictionary's program: one window over the data files of the working directory.
#include <QApplication>

#include "app/form1.h"
#include "app/qt/desktop_services.h"
#include "app/qt/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  MainWindow window(form);
  window.show();
  return application.exec();
}
