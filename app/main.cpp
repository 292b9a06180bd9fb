// The dictionary's program: one window over the data files of the working directory.
#include <QApplication>

#include "app/form1.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  TForm1 form;
  MainWindow window(form);
  window.show();
  return application.exec();
}
