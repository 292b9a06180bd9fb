/*
 * Qt versions of the form's clipboard and message services. Each converts the form's GBK text to
 * UTF-8 before handing it to Qt.
 */
#include "app/qt/desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "app/form1.h"
#include "platform/gbk.h"

void QtClipboard::SetText(const Text& text) {
  QApplication::clipboard()->setText(QString::fromStdString(GbkToUtf8(text)));
}

void QtDialogs::ShowMessage(const Text& message) {
  // A modal box over the active window, titled with the application's name. exec blocks until OK
  // is pressed.
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                  QString::fromStdString(GbkToUtf8(message)), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
