// The dictionary's program as its benchmark runs it: the same window over the data of the working
// directory, ending as soon as the window has first been painted. It prints its peak resident
// memory so far in kB (the kernel's VmHWM) and ends with status 0, or with status 1 when the window
// was painted before all data had been loaded.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "app/qt/desktop_services.h"
#include "app/qt/main_window.h"

namespace {

// The peak of this process alone: the resource usage that the parent gets counts the memory of
// the process that started this one too, up to the start.
long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string field;
  long kilobytes = 0;
  while (status >> field) {
    if (field == "VmHWM:" && status >> kilobytes) break;
  }
  return kilobytes;
}

// The window paints itself first and its children right after, in the same pass; the queued
// check runs once that pass is over.
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(const TForm1& form) : form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, [this] { End(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Tearing the window down is no part of start-up, so the process ends on the spot.
  void End() const {
    const bool loaded = form_.ListBox0.Count() > 2 && form_.StringGrid2.RowCount() > 2 &&
                        !form_.memo1.Lines().empty();
    if (!loaded) std::fputs("the window was painted before all data had loaded\n", stderr);
    std::printf("%ld\n", PeakKilobytes());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(loaded ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  const TForm1& form_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);
  QtClipboard clipboard;
  QtDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  MainWindow window(form);
  FirstPaintWatcher watcher(form);
  window.installEventFilter(&watcher);
  window.show();
  return application.exec();
}
