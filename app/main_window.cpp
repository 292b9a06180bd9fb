// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <exception>

#include "app/accessible_texts.h"
#include "app/color_scheme.h"
#include "app/design_button.h"
#include "app/design_font.h"
#include "app/favourites_window.h"
#include "app/grid_accessibility.h"
#include "app/grid_widget.h"
#include "app/practice_sheet_dialog.h"
#include "app/handwriting_pad_window.h"
#include "app/history_window.h"
#include "app/settings.h"
#include "app/transient_notice.h"
#include "app/stroke_order_window.h"
#include "app/user_state.h"
#include "app/window_layout.h"
#include "app/window_placement.h"
#include "form/error_box.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"

namespace {

const QSize kOuterSize(1024, 740);
const QPoint kDesignPosition(111, 72);
// The design sizes of the fonts that zoom.
constexpr int kGridFontPixels = 16;
constexpr int kWindowFontPixels = 15;
// The text pane shows at least this many lines however far the details panel grows.
constexpr int kLeastMemoLines = 5;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;
// Where the hint under the component box must end, clear of the controls to its right; and the
// gap between the hint line and the listing's size.
constexpr int kComponentHintEnd = 716;
constexpr int kHintGap = 8;
// What a label of the details panel keeps clear of the panel's edge.
constexpr int kPanelMargin = 4;
// The find box keeps this many queries of the run, the newest first.
constexpr int kKeptQueries = 100;
// The design is laid out for 96 pixels per inch, 72 points.
constexpr double kDesignPixelsPerPoint = 96.0 / 72.0;

// What a screen reader says of each control beyond its caption; a new control gets its row here.
// The hint lines, the listing's size and the details panel's labels are named by their texts; the
// big character's name and the grid's description follow the form (Sync).
const AccessibleTexts kAccessibleTexts[] = {
    {"BitBtn1", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "在字表中列出全部拼音；在一个拼音上回车，列出读这个音的字")},
    {"BitBtn2", nullptr,
     QT_TRANSLATE_NOOP("MainWindow",
                       "在字表中列出全部笔划数；在一个笔划数上回车，列出这么多笔划的字")},
    {"BitBtn3", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "在字表中列出全部部首；在一个部首上回车，列出这个部首的字")},
    {"BitBtn4", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "在字表中列出全部字元；在一个字元上回车，把它加进字元输入框")},
    {"BitBtn5", nullptr, QT_TRANSLATE_NOOP("MainWindow", "在字表中显示GB2312的区位码表")},
    {"BitBtn6", nullptr, QT_TRANSLATE_NOOP("MainWindow", "在字表中显示GBK的机内码表")},
    {"BitBtn7", nullptr, QT_TRANSLATE_NOOP("MainWindow", "在字表中列出难检字")},
    {"BitBtn8", nullptr, QT_TRANSLATE_NOOP("MainWindow", "在字表中显示全角符号")},
    {"BitBtn9", nullptr, QT_TRANSLATE_NOOP("MainWindow", "在说明框中显示使用说明（F1）")},
    {"StringGrid1", QT_TRANSLATE_NOOP("MainWindow", "字表"), nullptr},
    {"memo1", QT_TRANSLATE_NOOP("MainWindow", "说明框"),
     QT_TRANSLATE_NOOP("MainWindow", "使用说明，或查过的字的解释")},
    {"Edit1", QT_TRANSLATE_NOOP("MainWindow", "字元输入"),
     QT_TRANSLATE_NOOP("MainWindow", "输入字元后回车或双击，列出含有这些字元的汉字")},
    {"Edit2", QT_TRANSLATE_NOOP("MainWindow", "查字"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "输入汉字、拼音、笔画数或编码后回车查找；上下键找回本次查过的内容")},
    {"Label1", nullptr, QT_TRANSLATE_NOOP("MainWindow", "字表的提示")},
    {"Label6", nullptr, QT_TRANSLATE_NOOP("MainWindow", "字元输入框的提示")},
    {"Label9", nullptr, QT_TRANSLATE_NOOP("MainWindow", "列表中的字数")},
    {"Panel1", QT_TRANSLATE_NOOP("MainWindow", "详细信息"),
     QT_TRANSLATE_NOOP("MainWindow", "在字表中回车选中的字：大字、读音、笔划数、部首和编码")},
    {"Label2", nullptr, QT_TRANSLATE_NOOP("MainWindow", "大字；回车、双击或 Ctrl+B 看笔顺")},
    {"Label3", nullptr, QT_TRANSLATE_NOOP("MainWindow", "读音、笔划数和部首")},
    {"Label4", nullptr, QT_TRANSLATE_NOOP("MainWindow", "编码")},
    {"Label7", nullptr, QT_TRANSLATE_NOOP("MainWindow", "繁体或简体")},
    {"Notice1", nullptr, QT_TRANSLATE_NOOP("MainWindow", "提示")},
};

QString ToQt(const Text& text) { return QString::fromStdString(GbkToUtf8(text)); }

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// The zoom at which the window's text is as large as the desktop's: the design size, or larger
// where the desktop has been set to larger text.
int DesktopTextZoom() {
  const QFont font = QGuiApplication::font();
  const double pixels =
      font.pointSizeF() > 0 ? font.pointSizeF() * kDesignPixelsPerPoint : font.pixelSize();
  return ZoomForTextSize(pixels, kWindowFontPixels);
}
// The favourite toggle stands in the details panel's bottom-right corner, right of the codes at
// their widest and under the readings, which may reach the panel's edge.
const QRect kFavouriteButton(401, 86, 21, 23);
// Keys that act wherever the focus is, though a text box would take them for its own editing.
const QKeySequence kToggleFavouriteKey(Qt::CTRL | Qt::Key_D);

// Sees the events of the whole application before their receivers do. It is an object of its
// own: the window's own filter watches some of its controls, and would see their events twice.
class EventTap : public QObject {
 public:
  EventTap(QObject* parent, std::function<bool(QObject*, QEvent*)> tap)
      : QObject(parent), tap_(std::move(tap)) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return tap_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> tap_;
};

// The keys of a standard action, and `key` among them whatever the desktop's key scheme.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey action, const QKeySequence& key) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(action);
  if (!keys.contains(key)) keys.append(key);
  return keys;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      openingZoom_(DesktopTextZoom()),
      zoom_(openingZoom_),
      designClient_(kOuterSize) {
  setObjectName("Form1");
  setFont(DesignFont(kWindowFontPixels));
  move(kDesignPosition);
  setMinimumSize(designClient_);
  resize(designClient_);

  // Created in the design's order, which is also the order in which they overlap.
  AddLabel(form_.Label1, "Label1", this, {8, 8}, 16, true, Ink::kBlue, Anchor::kTopLeft);
  // How many characters a listing holds, at the right end of the hint line.
  label9_ = new QLabel(this);
  label9_->setObjectName("Label9");
  label9_->setFont(DesignFont(kWindowFontPixels));
  label9_->hide();
  QLabel* label5 = AddLabel(form_.Label5, "Label5", this, {392, 648}, 15, false,
                            Ink::kWindowText, Anchor::kBottomLeft);
  AddLabel(form_.Label6, "Label6", this, {392, 680}, 16, true, Ink::kBlue, Anchor::kBottomLeft);
  std::vector<QWidget*> tabOrder = {
      AddButton("BitBtn1", tr("拼音检索"), {8, 640, 89, 25}, &TForm1::BitBtn1Click),
      AddButton("BitBtn2", tr("笔划数检索"), {104, 640, 89, 25}, &TForm1::BitBtn2Click),
      AddButton("BitBtn3", tr("部首检索"), {200, 640, 89, 25}, &TForm1::BitBtn3Click),
      AddButton("BitBtn4", tr("字元检索"), {296, 640, 91, 25}, &TForm1::BitBtn4Click),
      AddButton("BitBtn5", tr("区位码检索"), {8, 672, 89, 25}, &TForm1::BitBtn5Click),
      AddButton("BitBtn6", tr("机内码检索"), {104, 672, 89, 25}, &TForm1::BitBtn6Click),
      AddButton("BitBtn7", tr("难检字"), {200, 672, 89, 25}, &TForm1::BitBtn7Click),
  };

  grid_ = new GridWidget(form_.StringGrid1, this);
  grid_->setObjectName("StringGrid1");
  grid_->SetDesignFont(DesignFont(kGridFontPixels));
  grid_->setGeometry(8, 32, 561, 593);
  connect(grid_, &GridWidget::activated, this,
          [this] { Dispatch([this] { form_.StringGrid1DblClick(); }); });
  connect(grid_, &GridWidget::copyRequested, this,
          [this] { Dispatch([this] { form_.CopyCurrentCell(); }); });
  grid_->viewport()->installEventFilter(this);
  tabOrder.push_back(grid_);

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("memo1");
  memo_->setGeometry(584, 32, 425, 481);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setTabChangesFocus(true);
  memo_->viewport()->installEventFilter(this);
  tabOrder.push_back(memo_);

  edit_ = new QLineEdit(this);
  edit_->setObjectName("Edit1");
  Place(edit_, {464, 640, 105, 23}, Anchor::kBottomLeft, kWindowFontPixels);
  connect(edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { EditedByUser(edit_, form_.Edit1, text); });
  connect(edit_, &QLineEdit::returnPressed, this,
          [this] { Dispatch([this] { form_.Edit1DblClick(); }); });
  edit_->installEventFilter(this);
  label5->setBuddy(edit_);
  tabOrder.push_back(edit_);

  // The find box stands beside the design's controls, right under the details panel, clear of
  // the hint under the component box, which runs to the right in its row.
  QLabel* label8 = AddLabel(form_.Label8, "Label8", this, {584, 654}, 15, false,
                            Ink::kWindowText, Anchor::kBottomRight);
  find_ = new QComboBox(this);
  find_->setObjectName("Edit2");
  find_->setEditable(true);
  find_->setInsertPolicy(QComboBox::NoInsert);
  find_->setMaxCount(kKeptQueries);
  Place(find_, {632, 646, 377, 23}, Anchor::kBottomRight, kWindowFontPixels);
  find_->lineEdit()->setPlaceholderText(tr("汉字、拼音、笔画数、编码"));
  // The list of queries puts its own text into the box as well as the user's typing.
  connect(find_->lineEdit(), &QLineEdit::textChanged, this,
          [this](const QString& text) { EditedByUser(find_->lineEdit(), form_.Edit2, text); });
  connect(find_->lineEdit(), &QLineEdit::textEdited, this, [this] { recalled_ = -1; });
  // The combo box has the keyboard and passes keys on to its line edit; both are watched.
  find_->installEventFilter(this);
  find_->lineEdit()->installEventFilter(this);
  label8->setBuddy(find_);
  tabOrder.push_back(find_);
  const size_t afterFindBox = tabOrder.size();

  tabOrder.push_back(
      AddButton("BitBtn8", tr("全角符号"), {296, 672, 89, 25}, &TForm1::BitBtn8Click));

  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setLineWidth(1);
  panel_->setGeometry(584, 520, 425, 121);
  label2_ =
      AddLabel(form_.Label2, "Label2", panel_, {8, 16}, 96, true, Ink::kPurple, Anchor::kPanel);
  // The big character takes the keyboard when clicked, for Enter, but is no stop of Tab.
  label2_->setFocusPolicy(Qt::ClickFocus);
  label2_->installEventFilter(this);
  AddLabel(form_.Label7, "Label7", panel_, {106, 12}, 29, false, Ink::kPurple, Anchor::kPanel);
  AddLabel(form_.Label3, "Label3", panel_, {110, 44}, 29, false, Ink::kPurple, Anchor::kPanel);
  AddLabel(form_.Label4, "Label4", panel_, {109, 84}, 21, false, Ink::kPurple, Anchor::kPanel);

  // The help button lies over the panel's corner but belongs to the window.
  helpButton_ = AddButton("BitBtn9", tr("使用说明"), {928, 528, 75, 25}, &TForm1::BitBtn9Click);
  tabOrder.push_back(helpButton_);
  const std::vector<QWidget*> stateButtons = AddStateButtons();
  tabOrder.insert(tabOrder.begin() + static_cast<long>(afterFindBox), stateButtons.begin(),
                  stateButtons.end());

  for (size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  AddShortcuts();

  for (Control* model : std::initializer_list<Control*>{&form_.Caption, &form_.memo1, &form_.Edit1,
                                                        &form_.Panel1}) {
    Watch(*model);
  }
  form_.StrokeOrder1.SetChangeListener([this] { ShowStrokeOrder(); });
  WatchKeptLists();
  // Before any control: the keys and mouse buttons of the whole window.
  eventTap_ = new EventTap(
      this, [this](QObject* watched, QEvent* event) { return ActsWindowWide(watched, event); });
  QApplication::instance()->installEventFilter(eventTap_);
  notice_ = new TransientNotice(this);
  ApplyDesignColours();
  connect(&ColorSchemeNotifier::Instance(), &ColorSchemeNotifier::applied, this,
          &MainWindow::ApplyDesignColours);
  SetSettingsNoticeHandler([this](const QString& notice) {
    QMessageBox::warning(this, QString::fromUtf8(kApplicationTitle), notice);
  });
  SetAccessibleTexts(*this, "MainWindow", kAccessibleTexts);
  grid_->SetCellDescriber([this](const Text& text) {
    const std::optional<CharacterSummary> summary = form_.SummaryOf(text);
    return summary ? CharacterDescription(*summary) : QString();
  });
  Sync();
}

// The tap goes first: closing the window while QWidget's part of it is destroyed sends events
// that would reach the tap with the rest of the window gone.
MainWindow::~MainWindow() { delete eventTap_; }

void MainWindow::Place(QWidget* widget, const QRect& design, Anchor anchor, int fontPixels,
                       bool bold) {
  if (design.isEmpty()) {
    widget->move(design.topLeft());
  } else {
    widget->setGeometry(design);
  }
  widget->setFont(DesignFont(fontPixels, bold));
  placed_.push_back({widget, design, anchor, fontPixels, bold});
}

// The design's buttons stand under the grid; the help button's place is the layout's.
QPushButton* MainWindow::AddButton(const char* name, const QString& caption, QRect geometry,
                                   void (TForm1::*click)()) {
  return AddButton(name, caption, geometry, Anchor::kBottomLeft, Forwarded(click), this);
}

// A button inside the details panel follows the panel, and is placed by the layout.
QPushButton* MainWindow::AddButton(const char* name, const QString& caption, QRect geometry,
                                   Anchor anchor, std::function<void()> clicked,
                                   QWidget* parent) {
  QPushButton* button = NewDesignButton(caption, name, parent);
  if (anchor == Anchor::kPanel) {
    button->setGeometry(geometry);
  } else {
    Place(button, geometry, anchor, kWindowFontPixels);
  }
  connect(button, &QPushButton::clicked, this, std::move(clicked));
  return button;
}

std::function<void()> MainWindow::Forwarded(void (TForm1::*handler)()) {
  return [this, handler] { Dispatch(std::bind_front(handler, &form_)); };
}

// The row's buttons follow the bottom-right corner, as the find box above them does.
std::vector<QWidget*> MainWindow::AddStateButtons() {
  const auto add = [this](const char* name, const QString& caption, QRect geometry,
                          std::function<void()> clicked, const QString& accessibleName,
                          const QString& description) {
    QPushButton* button =
        AddButton(name, caption, geometry, Anchor::kBottomRight, std::move(clicked), this);
    button->setAccessibleName(accessibleName);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
  };
  backButton_ = add("BitBtn10", tr("◀"), {720, 672, 28, 25}, Forwarded(&TForm1::BitBtn10Click),
                    tr("后退"), tr("回到上一步看的表和字（Alt+左箭头）"));
  forwardButton_ = add("BitBtn11", tr("▶"), {750, 672, 28, 25}, Forwarded(&TForm1::BitBtn11Click),
                       tr("前进"), tr("回到后退之前看的表和字（Alt+右箭头）"));
  QPushButton* handwriting =
      add("BitBtn12", tr("手写"), {784, 672, 70, 25}, [this] { ShowHandwritingPad(); },
          tr("手写查字"),
          tr("打开手写板：用鼠标、手写笔或手指写一个字，再从候选字中选它来查（Ctrl+E）"));
  QPushButton* history = add("BitBtn13", tr("历史"), {858, 672, 70, 25}, [this] { ShowHistory(); },
                             tr("历史"), tr("列出查过的字（Ctrl+Shift+H）"));
  QPushButton* favourites =
      add("BitBtn14", tr("收藏"), {932, 672, 77, 25}, [this] { ShowFavourites(); }, tr("收藏"),
          tr("列出收藏的字（Ctrl+Shift+O）"));
  favouriteButton_ = AddButton("BitBtn15", tr("☆"), kFavouriteButton, Anchor::kPanel,
                               Forwarded(&TForm1::BitBtn15Click), panel_);
  favouriteButton_->setCheckable(true);
  favouriteButton_->setAccessibleName(tr("收藏这个字"));
  return {backButton_, forwardButton_, handwriting, history, favourites, favouriteButton_};
}

void MainWindow::WatchKeptLists() {
  const auto watch = [this](KeptCharacters& list, bool& changed) {
    list.SetChangeListener([this, &changed] {
      changed = true;
      ScheduleSync();
    });
    const ListKind kind = list.Kind();
    list.SetNoticeListener([this, kind](const StateNotice& notice) {
      const QString text = NoticeText(kind, notice);
      QTimer::singleShot(0, this, [this, text] {
        QMessageBox::warning(this, QString::fromUtf8(kApplicationTitle), text);
      });
    });
  };
  watch(form_.History1, historyChanged_);
  watch(form_.Favourites1, favouritesChanged_);
}

QLabel* MainWindow::AddLabel(Label& model, const char* name, QWidget* parent, QPoint position,
                             int fontPixels, bool bold, Ink ink, Anchor anchor) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  if (anchor == Anchor::kPanel) {
    label->move(position);
    label->setFont(DesignFont(fontPixels, bold));
  } else {
    Place(label, QRect(position, QSize()), anchor, fontPixels, bold);
  }
  if (ink != Ink::kWindowText) inked_.push_back({label, QPalette::WindowText, ink});
  labels_.push_back({&model, label, position, fontPixels, bold});
  Watch(model);
  return label;
}

void MainWindow::AddShortcuts() {
  auto add = [this](const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
  };
  add(QKeySequence::keyBindings(QKeySequence::HelpContents),
      [this] { Dispatch([this] { form_.BitBtn9Click(); }); });
  add(KeysOf(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)) +
          KeysOf(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)),
      [this] { close(); });
  // Ctrl and the key of "=" and "+", unshifted, zooms in too.
  add(KeysOf(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)),
      [this] { ZoomTo(ZoomStep(zoom_, +1)); });
  add(QKeySequence::keyBindings(QKeySequence::ZoomOut), [this] { ZoomTo(ZoomStep(zoom_, -1)); });
  add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { ZoomTo(openingZoom_); });
  add({QKeySequence(Qt::CTRL | Qt::Key_B)}, [this] { Dispatch([this] { form_.Label2DblClick(); }); });
  add({QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { ShowHandwritingPad(); });
  // A practice sheet of the character in the details panel, or of any text typed in its dialog.
  add(KeysOf(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)),
      [this] { OpenPracticeSheet({form_.Label2.Caption()}); });
  add(KeysOf(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)),
      [this] { ShowSettingsMenu(grid_->mapToGlobal(QPoint(0, 0))); });
  add(KeysOf(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)), [this] {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->lineEdit()->selectAll();
  });
  add(KeysOf(QKeySequence::Back, QKeySequence(Qt::ALT | Qt::Key_Left)),
      Forwarded(&TForm1::BitBtn10Click));
  add(KeysOf(QKeySequence::Forward, QKeySequence(Qt::ALT | Qt::Key_Right)),
      Forwarded(&TForm1::BitBtn11Click));
  add({kToggleFavouriteKey}, Forwarded(&TForm1::BitBtn15Click));
  add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)}, [this] { ShowHistory(); });
  add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, [this] { ShowFavourites(); });
  add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, Forwarded(&TForm1::CopyView));
}

// The design's colours, or their counterparts in a dark palette, follow the application's palette.
void MainWindow::ApplyDesignColours() {
  const DesignColours colours = DesignColoursOf(SchemeOf(QApplication::palette()));
  for (const auto& [widget, role, ink] : inked_)
    SetTextColour(widget, role, ink == Ink::kBlue ? colours.blue : colours.purple);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  ShowSettingsMenu(event->globalPos());
}

// The interface's language takes effect at the next start; the colours at once.
void MainWindow::ShowSettingsMenu(const QPoint& at) {
  QMenu menu(this);
  menu.setObjectName("SettingsMenu");
  QMenu* language = menu.addMenu(tr("界面语言"));
  const QString languageSetting = UserSettings()->value("ui/language", "system").toString();
  for (const auto& [value, name] : {std::pair{QString("system"), tr("跟随系统")},
                                    {QString("zh_CN"), QString("中文")},
                                    {QString("en"), QString("English")}}) {
    QAction* action = language->addAction(name);
    action->setCheckable(true);
    action->setChecked(languageSetting == value);
    connect(action, &QAction::triggered, this, [this, value = value] {
      auto settings = UserSettings();
      settings->setValue("ui/language", value);
      SaveUserSettings(*settings);
      notice_->Show(tr("界面语言在下次启动时改变"), grid_->geometry());
    });
  }
  QMenu* colours = menu.addMenu(tr("配色"));
  const ColorSchemeChoice chosen = ColorSchemeChoiceOfSettings();
  for (const auto& [choice, name] : {std::pair{ColorSchemeChoice::kSystem, tr("跟随系统")},
                                     {ColorSchemeChoice::kLight, tr("浅色")},
                                     {ColorSchemeChoice::kDark, tr("深色")}}) {
    QAction* action = colours->addAction(name);
    action->setCheckable(true);
    action->setChecked(chosen == choice);
    connect(action, &QAction::triggered, this, [choice = choice] { ChooseColorScheme(choice); });
  }
  menu.exec(at);
}

void MainWindow::Watch(Control& model) {
  model.SetChangeListener([this] { ScheduleSync(); });
}

// A handler changes many models at once; the widgets follow once it is done.
void MainWindow::ScheduleSync() {
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] { Sync(); });
}

void MainWindow::Sync() {
  syncPending_ = false;
  setWindowTitle(ToQt(form_.Caption.Caption()));
  for (const ShownLabel& shown : labels_) {
    const QString caption = ToQt(shown.model->Caption());
    shown.label->setText(caption);
    // A caption of blanks draws nothing; its label stays hidden, so that its font is not loaded
    // for nothing (the details panel's are large).
    const bool blank = caption.trimmed().isEmpty();
    if (!blank) shown.label->adjustSize();
    shown.label->setVisible(shown.model->Visible() && !blank);
    if (!blank && shown.label->parentWidget() == panel_) FitToPanel(shown);
  }
  panel_->setVisible(form_.Panel1.Visible());
  SyncAccessibleTexts();
  backButton_->setEnabled(form_.CanGoBack());
  forwardButton_->setEnabled(form_.CanGoForward());
  const bool favourite = form_.ShownIsFavourite();
  favouriteButton_->setEnabled(!form_.ShownCharacter().empty());
  favouriteButton_->setChecked(favourite);
  favouriteButton_->setText(favourite ? tr("★") : tr("☆"));
  favouriteButton_->setAccessibleDescription(favourite ? tr("把大字从收藏中去掉（Ctrl+D）")
                                                       : tr("把大字加入收藏（Ctrl+D）"));
  favouriteButton_->setToolTip(favouriteButton_->accessibleDescription());
  RefreshIfShown(history_, historyChanged_);
  RefreshIfShown(favourites_, favouritesChanged_);
  const std::optional<int> listed = form_.ListingSize();
  label9_->setText(listed ? tr("共 %n 字", nullptr, *listed) : QString());
  label9_->setVisible(listed.has_value());
  PlaceListingSize();
  FitHints();
  for (auto [box, model] : {std::pair{edit_, &form_.Edit1}, {find_->lineEdit(), &form_.Edit2}}) {
    const QString text = ToQt(model->GetText());
    if (box->text() != text) box->setText(text);
  }
  if (form_.memo1.Lines() != shownMemoLines_) {
    shownMemoLines_ = form_.memo1.Lines();
    QStringList lines;
    for (const Text& line : shownMemoLines_) lines << ToQt(line);
    memo_->setPlainText(lines.join('\n'));
  }
}

// The grid is described by its view's hint, and the big character is named with its reading.
void MainWindow::SyncAccessibleTexts() {
  const QString hint = ToQt(form_.Label1.Caption());
  if (grid_->accessibleDescription() != hint) grid_->setAccessibleDescription(hint);
  const QString character = label2_->text().trimmed();
  const QString reading = ToQt(form_.Label3.Caption()).trimmed();
  const QString name = reading.isEmpty() ? character : tr("%1，%2").arg(character, reading);
  if (label2_->accessibleName() != name) label2_->setAccessibleName(name);
}

void MainWindow::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const PlatformError& error) {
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

// Only GBK text can name a character of the dictionary; anything else is refused on the spot.
void MainWindow::EditedByUser(QLineEdit* box, Edit& model, const QString& text) {
  const std::string utf8 = text.toStdString();
  if (const std::optional<char32_t> lacking = FirstCharacterGbkLacks(utf8)) {
    const int cursor = box->cursorPosition();
    box->setText(ToQt(model.GetText()));
    box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
    const QString codePoint = QString::number(*lacking, 16).toUpper().rightJustified(4, '0');
    ShowTip(box, tr("“%1”(U+%2)没有GBK编码，不在本字典中。")
                     .arg(QString::fromUcs4(&*lacking, 1), codePoint));
    return;
  }
  const Text gbk = *Utf8ToGbk(utf8);
  if (gbk != model.GetText()) Dispatch([&] { model.SetText(gbk); });
}

void MainWindow::ShowTip(QWidget* box, const QString& tip) {
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), tip, box);
}

void MainWindow::LookUpQuery() {
  const Text query = form_.Edit2.GetText();
  Dispatch([&] { form_.LookUp(query); });
  if (const Text& skipped = form_.SkippedByLookUp(); !skipped.empty()) {
    ShowTip(find_->lineEdit(), tr("只查了其中的汉字，略去了“%1”。").arg(ToQt(skipped)));
  }
  const QString text = ToQt(query).trimmed();
  if (text.isEmpty()) return;
  if (const int kept = find_->findText(text); kept >= 0) find_->removeItem(kept);
  find_->insertItem(0, text);
  find_->setCurrentIndex(-1);
  find_->setEditText(ToQt(query));
  recalled_ = -1;
}

void MainWindow::RecallQuery(int older) {
  const int index = std::clamp(recalled_ + older, -1, find_->count() - 1);
  if (index == recalled_) return;
  recalled_ = index;
  find_->setEditText(index < 0 ? QString() : find_->itemText(index));
}

void MainWindow::ShowStrokeOrder() {
  if (!strokeOrder_) {
    strokeOrder_ = new StrokeOrderWindow(form_.StrokeOrder1, Dispatching(), this);
    strokeOrder_->SetZoom(zoom_);
    connect(strokeOrder_, &StrokeOrderWindow::replayRequested, this,
            [this] { Dispatch([this] { form_.StrokeOrder1Click(); }); });
    connect(strokeOrder_, &StrokeOrderWindow::practiceSheetRequested, this, [this] {
      ::OpenPracticeSheet(strokeOrder_, form_, Dispatching(), {form_.StrokeOrder1.Character()});
    });
  }
  strokeOrder_->Restart(this);
}

void MainWindow::OpenPracticeSheet(const std::vector<Text>& characters, const QString& name) {
  ::OpenPracticeSheet(this, form_, Dispatching(), characters, name);
}

Dispatcher MainWindow::Dispatching() {
  return [this](const std::function<void()>& handler) { Dispatch(handler); };
}

void MainWindow::ShowHandwritingPad() {
  if (!handwritingPad_) {
    handwritingPad_ = new HandwritingPadWindow(handwriting_, Dispatching(), this);
    connect(handwritingPad_, &HandwritingPadWindow::candidatePicked, this,
            &MainWindow::LookUpCandidate);
  }
  handwritingPad_->Open(*this);
}

// The candidate goes into the find box and is looked up from there, so that it also joins the
// box's list of queries; the pad is cleared for the next character and keeps the keyboard.
void MainWindow::LookUpCandidate(int number) {
  std::optional<Text> picked;
  Dispatch([&] { picked = handwriting_.Pick(static_cast<size_t>(number)); });
  if (!picked) return;
  Dispatch([&] { form_.Edit2.SetText(*picked); });
  LookUpQuery();
}

void MainWindow::ShowHistory() {
  if (!history_) history_ = NewListWindow<HistoryWindow>();
  ShowListWindow(history_, form_.History1, historyChanged_);
}

void MainWindow::ShowFavourites() {
  if (!favourites_) favourites_ = NewListWindow<FavouritesWindow>();
  ShowListWindow(favourites_, form_.Favourites1, favouritesChanged_);
}

template <typename Window>
Window* MainWindow::NewListWindow() {
  auto* window = new Window(form_, Dispatching(), this);
  PlaceBeside(window, this);
  return window;
}

void MainWindow::ShowListWindow(ListWindow* window, KeptCharacters& list, bool& changed) {
  Dispatch([&] { list.Reload(); });
  window->Refresh();
  changed = false;
  window->show();
  window->raise();
  window->activateWindow();
}

void MainWindow::RefreshIfShown(ListWindow* window, bool& changed) {
  if (window && window->isVisible() && std::exchange(changed, false)) window->Refresh();
}

bool MainWindow::ActsWindowWide(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton) return false;
    Dispatch(std::bind_front(
        button == Qt::BackButton ? &TForm1::BitBtn10Click : &TForm1::BitBtn11Click, &form_));
    return true;
  }
  // A text box that takes the key for its editing gets the key press itself instead of the
  // shortcut; it is taken from it here.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->keyCombination() == kToggleFavouriteKey[0]) {
    Dispatch(std::bind_front(&TForm1::BitBtn15Click, &form_));
    return true;
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::MouseButtonDblClick) {
    Dispatch([this] { form_.Edit1DblClick(); });
  }
  if (watched == label2_) {
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (enter || event->type() == QEvent::MouseButtonDblClick) {
      Dispatch([this] { form_.Label2DblClick(); });
      return true;
    }
  }
  // The box's keys are taken before the combo box and its line edit see them: both would act on
  // Enter and on Up and Down.
  const bool findBox = watched == find_ || watched == find_->lineEdit();
  if (findBox && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: LookUpQuery(); return true;
      case Qt::Key_Up: RecallQuery(+1); return true;
      case Qt::Key_Down: RecallQuery(-1); return true;
    }
  }
  const bool zoomable = watched == grid_->viewport() || watched == memo_->viewport();
  if (zoomable && event->type() == QEvent::Wheel && ZoomByWheel(event)) return true;
  return QWidget::eventFilter(watched, event);
}

bool MainWindow::ZoomByWheel(const QEvent* event) {
  const auto* wheel = static_cast<const QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
  wheelTurn_ += wheel->angleDelta().y();
  const int steps = wheelTurn_ / kWheelNotch;
  wheelTurn_ %= kWheelNotch;
  if (steps != 0) ZoomTo(ZoomStep(zoom_, steps));
  return true;
}

void MainWindow::ZoomTo(int percent) {
  SetZoom(percent);
  notice_->Show(tr("缩放 %1%").arg(zoom_), grid_->geometry());
}

void MainWindow::ShowCopied(const QString& text) {
  notice_->Show(tr("已复制“%1”").arg(text), grid_->geometry());
}

void MainWindow::SetZoom(int percent) {
  zoom_ = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  const double scale = zoom_ / double(kDesignZoom);
  grid_->SetScale(scale);
  memo_->setFont(DesignFont(Scaled(kWindowFontPixels, scale)));
  // A window at its least size follows the zoom's; one the user made larger keeps its size.
  const bool atLeastSize = size() == minimumSize();
  setMinimumSize(LeastClientSize(designClient_, ControlScale(scale, fitScale_)));
  if (atLeastSize) resize(minimumSize());
  if (strokeOrder_) strokeOrder_->SetZoom(zoom_);
  LayOut();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void MainWindow::LayOut() {
  const double zoom = zoom_ / double(kDesignZoom);
  const double controlScale = ControlScale(zoom, fitScale_);
  const WindowLayout layout =
      LayOutWindow(size(), designClient_, zoom, controlScale,
                   kLeastMemoLines * memo_->fontMetrics().lineSpacing());
  const bool rescaled = controlScale != controlScale_;
  controlScale_ = controlScale;
  for (const Placed& placed : placed_) {
    const QPoint shift = placed.anchor == Anchor::kBottomLeft ? QPoint(0, layout.bottomShift)
                         : placed.anchor == Anchor::kBottomRight
                             ? QPoint(layout.rightShift, layout.bottomShift)
                             : QPoint();
    // Rounded down, so that a caption never outgrows its scaled room.
    if (rescaled) {
      placed.widget->setFont(DesignFont(int(placed.fontPixels * controlScale_), placed.bold));
    }
    const QRect rect = ScaledRect(placed.design, controlScale_).translated(shift);
    if (placed.design.isEmpty()) {
      placed.widget->move(rect.topLeft());
      if (rescaled) placed.widget->adjustSize();
    } else {
      placed.widget->setGeometry(rect);
    }
  }
  grid_->setGeometry(layout.grid);
  memo_->setGeometry(layout.memo);
  panel_->setGeometry(layout.panel);
  helpButton_->setGeometry(layout.helpButton);
  if (rescaled) label9_->setFont(DesignFont(int(kWindowFontPixels * controlScale_)));
  PlaceListingSize();
  FitHints();
  if (layout.panelScale == panelScale_) return;
  panelScale_ = layout.panelScale;
  favouriteButton_->setGeometry(ScaledRect(kFavouriteButton, panelScale_));
  favouriteButton_->setFont(DesignFont(Scaled(kWindowFontPixels, panelScale_)));
  for (const ShownLabel& shown : labels_) {
    if (shown.label->parentWidget() != panel_) continue;
    shown.label->move(Scaled(shown.position.x(), panelScale_),
                      Scaled(shown.position.y(), panelScale_));
    FitToPanel(shown);
  }
}

// A label of the details panel takes its font at the panel's scale, a smaller one where its
// caption would reach past the panel's edge (or, the variant line, into the help button), down to
// two thirds of it; what still does not fit is cut with "…" and shown whole as a tooltip. The
// codes end at the favourite toggle beside them, whose frame parts the two.
void MainWindow::FitToPanel(const ShownLabel& shown) {
  QLabel* label = shown.label;
  const int margin = Scaled(kPanelMargin, panelScale_);
  const int end = shown.model == &form_.Label7
                      ? helpButton_->geometry().left() - panel_->geometry().left() - margin
                  : shown.model == &form_.Label4 ? favouriteButton_->x()
                                                 : panel_->width() - margin;
  const int room = end - label->x();
  const QString caption = ToQt(shown.model->Caption());
  const int pixels = Scaled(shown.fontPixels, panelScale_);
  QFont font = DesignFont(pixels, shown.bold);
  for (int smaller = pixels; smaller >= pixels * 2 / 3; --smaller) {
    font.setPixelSize(smaller);
    if (QFontMetrics(font).horizontalAdvance(caption) <= room) break;
  }
  label->setFont(font);
  const bool cut = label->fontMetrics().horizontalAdvance(caption) > room;
  label->setText(cut ? label->fontMetrics().elidedText(caption, Qt::ElideRight, room) : caption);
  label->setToolTip(cut ? caption : QString());
  label->adjustSize();
}

// A hint longer than the room beside its neighbours (in a language that needs more words than the
// design's) is cut with "…", the whole of it in its tooltip.
void MainWindow::FitHints() {
  const int hintLineEnd = label9_->isVisible() ? label9_->x() - Scaled(kHintGap, controlScale_)
                                               : memo_->geometry().right();
  for (const ShownLabel& shown : labels_) {
    int end = 0;
    if (shown.model == &form_.Label1) end = hintLineEnd;
    if (shown.model == &form_.Label6) end = Scaled(kComponentHintEnd, controlScale_);
    if (end == 0) continue;
    const QString caption = ToQt(shown.model->Caption());
    const int room = end - shown.label->x();
    const bool cut = shown.label->fontMetrics().horizontalAdvance(caption) > room;
    shown.label->setText(cut ? shown.label->fontMetrics().elidedText(caption, Qt::ElideRight, room)
                             : caption);
    shown.label->setToolTip(cut ? caption : QString());
    shown.label->adjustSize();
  }
}

void MainWindow::PlaceListingSize() {
  label9_->adjustSize();
  label9_->move(memo_->geometry().right() + 1 - label9_->width(), Scaled(8, controlScale_));
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FitOuterSize();
  // The window manager tells the frame's size only once the window is on screen.
  QTimer::singleShot(0, this, [this] { FitOuterSize(); });
  Dispatch([this] { form_.FormShow(); });
  // The keyboard goes to the grid, at the current cell the first view sets.
  grid_->setFocus(Qt::OtherFocusReason);
}

// The design's size is the outer size, frame included, where the screen has room for it; on a
// smaller screen the window opens at the largest zoom that fits, and the controls never grow
// beyond it. The window opens at its design place, or centred where it would not fit there.
void MainWindow::FitOuterSize() {
  const QSize frame = frameGeometry().size() - size();
  designClient_ = kOuterSize - frame;
  const QRect available = screen()->availableGeometry();
  const int fitting = FittingZoom(available.size(), designClient_, frame);
  fitScale_ = fitting / double(kDesignZoom);
  SetZoom(fitting < kDesignZoom ? std::min(zoom_, fitting) : zoom_);
  resize(minimumSize());
  move(OpeningPlace(available, size() + frame, kDesignPosition));
}
