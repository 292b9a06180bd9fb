/*
 * Builds the form's window: each control of TForm1 gets a Qt widget at its design place, and each
 * model's change listener schedules one Sync on the event loop's next turn, which copies captions,
 * visibility, edit text and memo lines from the models into the widgets. Button clicks, the grid's
 * and the edit's double-clicks, edits and the first show reach the form only through Dispatch.
 * Dispatch runs the handler, shows a PlatformError or std::exception in a critical message box,
 * and syncs afterwards. Text goes between the GBK models and Qt's strings by way of UTF-8.
 */
#include "app/qt/main_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <exception>

#include "app/error_box.h"
#include "app/qt/design_font.h"
#include "app/qt/grid_widget.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"

namespace {

// The window's size with its frame included; FitOuterSize takes the frame off to get the size of
// the inside.
const QSize kOuterSize(1024, 740);
const QPoint kDesignPosition(111, 72);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);

// The models hold GBK; it is converted to UTF-8 before Qt reads it.
QString ToQt(const Text& text) { return QString::fromStdString(GbkToUtf8(text)); }

// Only this one role changes; every other role keeps the palette the widget had when this was
// called.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      form_(form) {
  setObjectName("Form1");
  setFont(DesignFont(15));
  move(kDesignPosition);
  resize(kOuterSize);

  // Created in the design's order, which is also the order in which they overlap.
  AddLabel(form_.Label1, "Label1", this, {8, 8}, 16, true, kBlue);
  // Unlike the other labels, Label5 keeps the window's own text colour.
  AddLabel(form_.Label5, "Label5", this, {392, 648}, 15, false, palette().color(QPalette::WindowText));
  AddLabel(form_.Label6, "Label6", this, {392, 680}, 16, true, kBlue);
  // Focusable widgets in the order Tab visits them; the loop after the last widget links each
  // entry to the next.
  std::vector<QWidget*> tabOrder = {
      AddButton("BitBtn1", "拼音检索", {8, 640, 89, 25}, &TForm1::BitBtn1Click),
      AddButton("BitBtn2", "笔划数检索", {104, 640, 89, 25}, &TForm1::BitBtn2Click),
      AddButton("BitBtn3", "部首检索", {200, 640, 89, 25}, &TForm1::BitBtn3Click),
      AddButton("BitBtn4", "字元检索", {296, 640, 91, 25}, &TForm1::BitBtn4Click),
      AddButton("BitBtn5", "区位码检索", {8, 672, 89, 25}, &TForm1::BitBtn5Click),
      AddButton("BitBtn6", "机内码检索", {104, 672, 89, 25}, &TForm1::BitBtn6Click),
      AddButton("BitBtn7", "难检字", {200, 672, 89, 25}, &TForm1::BitBtn7Click),
  };

  grid_ = new GridWidget(form_.StringGrid1, this);
  grid_->setObjectName("StringGrid1");
  grid_->setFont(DesignFont(16));
  grid_->setGeometry(8, 32, 561, 593);
  connect(grid_, &GridWidget::doubleClicked, this,
          [this] { Dispatch([this] { form_.StringGrid1DblClick(); }); });
  tabOrder.push_back(grid_);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("memo1");
  memo_->setGeometry(584, 32, 425, 481);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  tabOrder.push_back(memo_);

  edit_ = new QLineEdit(this);
  edit_->setObjectName("Edit1");
  edit_->setGeometry(464, 640, 105, 23);
  // textEdited is emitted only for the user's typing and not for setText, so Sync writing the
  // model's text back does not loop into the form.
  connect(edit_, &QLineEdit::textEdited, this, &MainWindow::EditedByUser);
  // The filter is how the edit's double-click reaches the form; see eventFilter.
  edit_->installEventFilter(this);
  tabOrder.push_back(edit_);

  tabOrder.push_back(AddButton("BitBtn8", "全角符号", {296, 672, 89, 25}, &TForm1::BitBtn8Click));

  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setLineWidth(1);
  panel_->setGeometry(584, 520, 425, 121);
  AddLabel(form_.Label2, "Label2", panel_, {8, 16}, 96, true, kPurple);
  AddLabel(form_.Label7, "Label7", panel_, {106, 12}, 29, false, kPurple);
  AddLabel(form_.Label3, "Label3", panel_, {110, 44}, 29, false, kPurple);
  AddLabel(form_.Label4, "Label4", panel_, {109, 84}, 21, false, kPurple);

  // The help button lies over the panel's corner but belongs to the window.
  tabOrder.push_back(AddButton("BitBtn9", "使用说明", {928, 528, 75, 25}, &TForm1::BitBtn9Click));

  // Pairs neighbours: for entries A, B and C it sets A before B, then B before C.
  for (size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Labels are watched in AddLabel; these are the remaining models whose changes Sync copies.
  for (Control* model : std::initializer_list<Control*>{&form_.Caption, &form_.memo1, &form_.Edit1,
                                                        &form_.Panel1}) {
    Watch(*model);
  }
  // The widgets start from the models' state before the window is first shown.
  Sync();
}

QPushButton* MainWindow::AddButton(const char* name, const char* caption, QRect geometry,
                                   void (TForm1::*click)()) {
  auto* button = new QPushButton(QString::fromUtf8(caption), this);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setFont(DesignFont(15));
  SetTextColour(button, QPalette::ButtonText, kRed);
  connect(button, &QPushButton::clicked, this,
          [this, click] { Dispatch(std::bind_front(click, &form_)); });
  return button;
}

QLabel* MainWindow::AddLabel(Label& model, const char* name, QWidget* parent, QPoint position,
                             int fontPixels, bool bold, QColor colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->move(position);
  label->setFont(DesignFont(fontPixels, bold));
  SetTextColour(label, QPalette::WindowText, colour);
  // Sync walks these pairs to copy each label model into its widget.
  labels_.emplace_back(&model, label);
  Watch(model);
  return label;
}

void MainWindow::Watch(Control& model) {
  model.SetChangeListener([this] { ScheduleSync(); });
}

// A handler changes many models at once; the widgets follow once it is done.
void MainWindow::ScheduleSync() {
  // However many models change during one handler, only one Sync is queued; Sync clears the flag
  // so the next change queues again.
  if (syncPending_) return;
  syncPending_ = true;
  // A zero timeout runs the call once control is back in the event loop; with this as context, the
  // call is dropped if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { Sync(); });
}

void MainWindow::Sync() {
  syncPending_ = false;
  setWindowTitle(ToQt(form_.Caption.Caption()));
  for (auto [model, label] : labels_) {
    label->setText(ToQt(model->Caption()));
    // Labels are placed by position only, so each must be resized to its new text or the text
    // would be clipped.
    label->adjustSize();
    label->setVisible(model->Visible());
  }
  panel_->setVisible(form_.Panel1.Visible());
  QString editText = ToQt(form_.Edit1.GetText());
  // setText moves the cursor to the end, so it is skipped while the widget already shows the
  // model's text, as it does while the user types.
  if (edit_->text() != editText) edit_->setText(editText);
  // setPlainText resets the memo's cursor and scroll position, so the memo is rewritten only when
  // the lines differ from those last shown.
  if (form_.memo1.Lines() != shownMemoLines_) {
    shownMemoLines_ = form_.memo1.Lines();
    QStringList lines;
    for (const Text& line : shownMemoLines_) lines << ToQt(line);
    memo_->setPlainText(lines.join('\n'));
  }
}

void MainWindow::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const PlatformError& error) {
    // The widgets are brought up to date before the modal box opens, so it shows over what the
    // handler changed before it threw.
    Sync();
    ShowErrorBox(error.Message());
  } catch (const std::exception& error) {
    Sync();
    ShowErrorBox(error.what());
  }
  Sync();
}

void MainWindow::ShowErrorBox(const Text& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                  ToQt(ErrorBoxMessage(message)), QMessageBox::Ok, this);
  box.exec();
}

// Only GBK text can name a component of the dictionary; anything else is refused on the spot.
void MainWindow::EditedByUser(const QString& text) {
  // Gives no value when the text holds a character with no GBK code.
  std::optional<Text> gbk = Utf8ToGbk(text.toStdString());
  if (!gbk) {
    int cursor = edit_->cursorPosition();
    edit_->setText(ToQt(form_.Edit1.GetText()));
    // The model's text is restored and the cursor clamped to it: in "abc" with an unencodable
    // character typed at the end, the cursor at 4 falls back to min(4, 3) = 3.
    edit_->setCursorPosition(std::min(cursor, static_cast<int>(edit_->text().size())));
    QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())),
                       QStringLiteral("只能输入GBK字符：没有GBK编码的字不在本字典中。"), edit_);
    return;
  }
  // gbk is captured by reference; this is sound because Dispatch runs the handler before this
  // function returns.
  Dispatch([this, &gbk] { form_.Edit1.SetText(*gbk); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::MouseButtonDblClick) {
    Dispatch([this] { form_.Edit1DblClick(); });
  }
  // The base filter lets the event go on to the edit, so its own double-click handling still
  // happens.
  return QWidget::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Fitted at once, then again on the next turn, when the frame's size is known.
  FitOuterSize();
  // The window manager tells the frame's size only once the window is on screen.
  QTimer::singleShot(0, this, [this] { FitOuterSize(); });
  // The window is shown again after being minimized, but the form's show handler runs only the
  // first time.
  if (shown_) return;
  shown_ = true;
  Dispatch([this] { form_.FormShow(); });
}

void MainWindow::FitOuterSize() {
  // The frame adds this much to the inside: with a frame 8 wide and 31 high, the inside becomes
  // 1016 by 709.
  QSize frame = frameGeometry().size() - size();
  resize(kOuterSize - frame);
}
