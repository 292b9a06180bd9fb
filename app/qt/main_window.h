// MainWindow: shows a TForm1. It builds one widget per control at its design place, keeps each
// widget in step with its model, and sends every user event into the form through Dispatch.
#pragma once

#include <QWidget>
#include <functional>

#include "app/form1.h"

class GridWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QFrame;
class QPushButton;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(TForm1& form, QWidget* parent = nullptr);

  // Runs one of the form's handlers the way the application object does: an error it raises
  // ends the handler and is shown in the error box, and the window carries on.
  void Dispatch(const std::function<void()>& handler);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const char* caption, QRect geometry,
                         void (TForm1::*click)());
  QLabel* AddLabel(Label& model, const char* name, QWidget* parent, QPoint position, int fontPixels,
                   bool bold, QColor colour);
  void Watch(Control& model);
  void ScheduleSync();
  // Copies every model's state into its widget.
  void Sync();
  void ShowErrorBox(const Text& message);
  void EditedByUser(const QString& text);
  void FitOuterSize();

  TForm1& form_;
  GridWidget* grid_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QFrame* panel_ = nullptr;
  std::vector<std::pair<Label*, QLabel*>> labels_;
  std::vector<Text> shownMemoLines_;
  bool syncPending_ = false;
  bool shown_ = false;
};
