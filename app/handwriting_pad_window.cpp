// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/handwriting_pad_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/design_button.h"
#include "app/design_font.h"
#include "app/desktop_services.h"
#include "app/window_placement.h"
#include "app/window_actions.h"
#include "app/writing_area.h"
#include "platform/gbk.h"
#include "strokes/median_file_format.h"

namespace {

// The writing square has a fixed side, in pixels, so the window's layout never resizes it.
constexpr int kSquareSide = 360;
const QSize kCandidateSize(28, 34);
constexpr int kCandidatePixels = 20;
constexpr int kTextPixels = 14;
// One gap is used for the window's margins, between the square and the side column, and between
// the buttons and the key list.
constexpr int kMargin = 9;
// A candidate the dictionary cannot look up is shown, greyed.
// Digit keys pick the first nine candidates.
constexpr int kDigitKeys = 9;

// Turns one UTF-32 code point into a QString. A character beyond the basic plane becomes a
// surrogate pair.
QString CharacterText(char32_t character) {
  return QString::fromUcs4(&character, 1);
}

// Upper-case hex, padded to at least four digits and never cut: 0x4E00 gives "4E00", and 0x20000
// gives "20000".
QString CodePoint(char32_t character) {
  return QString::number(character, 16).toUpper().rightJustified(4, '0');
}

}  // namespace

// The window keeps a reference to the model, so the model must outlive it. The model's change
// listener is set to this window's Sync at the end of construction.
HandwritingPadWindow::HandwritingPadWindow(HandwritingPad& model, Dispatch dispatch,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model),
      dispatch_(std::move(dispatch)) {
  setObjectName("HandwritingPad1");
  setWindowTitle(tr("手写"));
  setAccessibleName(tr("手写板"));

  area_ = new WritingArea(model_, this);
  area_->setObjectName("PaintBox1");
  area_->setFixedSize(kSquareSide, kSquareSide);
  area_->setAccessibleName(tr("写字的方格"));
  area_->setAccessibleDescription(
      tr("用鼠标、手写笔或手指在这里写一个字。每写一笔，下面的候选字都重新识别，最像的在前。"));
  // The lambda captures `stroke` by reference. That holds only while dispatch_ runs the handler
  // before the slot returns.
  connect(area_, &WritingArea::strokeWritten, this,
          [this](const InkStroke& stroke) { dispatch_([&] { model_.AddStroke(stroke); }); });

  QPushButton* undo = NewDesignButton(tr("撤销"), "SpeedButton21", this);
  undo->setAccessibleName(tr("撤销最后一笔"));
  undo->setToolTip(tr("撤销最后一笔（Ctrl+Z）"));
  connect(undo, &QPushButton::clicked, this, [this] { dispatch_([this] { model_.Undo(); }); });
  QPushButton* clear = NewDesignButton(tr("清除"), "SpeedButton22", this);
  clear->setAccessibleName(tr("清除所有笔画"));
  clear->setToolTip(tr("清除所有笔画（Esc）"));
  connect(clear, &QPushButton::clicked, this, [this] { dispatch_([this] { model_.Clear(); }); });
  // These lines repeat the shortcuts that AddKeys installs, so the two must change together.
  auto* keys = new QLabel(tr("回车：选第一个候选字\n数字键1–9：选第几个\n右键单击候选字：复制\n"
                             "Ctrl+C：复制第一个\nCtrl+Z：撤销一笔\nEsc：清除\nCtrl+W：关闭"),
                          this);
  keys->setObjectName("Label1");
  keys->setFont(DesignFont(kTextPixels));
  keys->setAccessibleName(tr("手写板的按键"));

  auto* side = new QVBoxLayout;
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(undo);
  buttons->addWidget(clear);
  side->addLayout(buttons);
  side->addSpacing(kMargin);
  side->addWidget(keys);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(area_);
  top->addSpacing(kMargin);
  top->addLayout(side);

  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  // Each candidate button is made once here and refilled by every Sync. Each slot captures its own
  // 0-based `number`.
  for (size_t k = 0; k < kPadCandidates; ++k) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString("SpeedButton%1").arg(k + 1));
    button->setFixedSize(kCandidateSize);
    button->setFont(DesignFont(kCandidatePixels));
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    const int number = static_cast<int>(k);
    connect(button, &QPushButton::clicked, this, [this, number] { Pick(number); });
    // A fresh menu is built and run modally on every right-click. Its caption takes whatever text
    // the button shows at that moment.
    connect(button, &QWidget::customContextMenuRequested, this, [this, button, number](QPoint at) {
      QMenu menu(this);
      menu.addAction(tr("复制“%1”").arg(button->text()), this, [this, number] { Copy(number); });
      menu.exec(button->mapToGlobal(at));
    });
    row->addWidget(button);
    candidates_.push_back(button);
  }
  row->addStretch();

  status_ = new QLabel(this);
  status_->setObjectName("StatusBar1");
  status_->setFont(DesignFont(kTextPixels));
  status_->setWordWrap(true);
  status_->setAccessibleName(tr("手写板的提示"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->addLayout(top);
  layout->addLayout(row);
  layout->addWidget(status_);
  // With a fixed size constraint, the window's size follows the layout's size hint, and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Its size is known before it first shows, so that it can be placed beside the main window.
  layout->activate();

  // The keyboard goes from the square along the candidates to the buttons.
  setTabOrder(area_, candidates_.front());
  // setTabOrder chains each pair in turn. candidates_.front() and back() need at least one
  // candidate button, that is, kPadCandidates above zero.
  for (size_t k = 1; k < candidates_.size(); ++k)
    setTabOrder(candidates_[k - 1], candidates_[k]);
  setTabOrder(candidates_.back(), undo);
  setTabOrder(undo, clear);

  AddKeys();
  // From here on, every change of the model rewrites the buttons and status line. The call that
  // follows fills them before any change happens.
  model_.SetChangeListener([this] { Sync(); });
  Sync();
}

void HandwritingPadWindow::AddKeys() {
  // Return and keypad Enter both pick the first candidate.
  AddShortcut(*this, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
              [this] { Pick(0); });
  for (int digit = 1; digit <= kDigitKeys; ++digit) {
    // Qt's digit key codes are consecutive, so digit 3 gives Key_3. Its slot calls Pick(2), and
    // the keypad variant does the same.
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    AddShortcut(*this, {QKeySequence(key), QKeySequence(QKeyCombination(Qt::KeypadModifier, key))},
                [this, digit] { Pick(digit - 1); });
  }
  AddShortcut(*this, QKeySequence::keyBindings(QKeySequence::Undo),
              [this] { dispatch_([this] { model_.Undo(); }); });
  AddShortcut(*this, {QKeySequence(Qt::Key_Escape)},
              [this] { dispatch_([this] { model_.Clear(); }); });
  AddShortcut(*this, QKeySequence::keyBindings(QKeySequence::Copy), [this] { Copy(0); });
  AddShortcut(*this, {QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
}

// The model is opened on every call. The window is placed beside `beside` only the first time, so
// later opens leave it where the user moved it.
void HandwritingPadWindow::Open(const QWidget& beside) {
  dispatch_([this] { model_.Open(); });
  if (!placed_) {
    PlaceBeside(this, &beside);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
  area_->setFocus(Qt::OtherFocusReason);
}

// A number past the candidates now shown is ignored. For example, key 7 with five candidates emits
// nothing.
void HandwritingPadWindow::Pick(int number) {
  if (number < static_cast<int>(model_.Candidates().size())) emit candidatePicked(number);
}

// Uses the same bound as Pick. An empty slot copies nothing.
void HandwritingPadWindow::Copy(int number) {
  if (number < static_cast<int>(model_.Candidates().size())) {
    CopyToDesktop(CharacterText(model_.Candidates()[number]));
  }
}

// Rewrites every button from the model's candidates. Buttons past the end of the list are blanked,
// disabled and named as empty.
void HandwritingPadWindow::Sync() {
  const std::vector<char32_t>& shown = model_.Candidates();
  for (size_t k = 0; k < candidates_.size(); ++k) {
    QPushButton* button = candidates_[k];
    const bool offered = k < shown.size();
    const QString text = offered ? CharacterText(shown[k]) : QString();
    // "Listed" means the character has a GBK encoding, which is what the dictionary can look up.
    const bool listed = offered && CharToGbk(shown[k]).has_value();
    button->setText(text);
    button->setEnabled(offered);
    // A candidate the dictionary lacks is greyed as a disabled caption is, in either scheme.
    if (listed || !offered) {
      // Buttons are reused, so the default palette must be restored here. Otherwise a grey caption
      // from an earlier Sync would stay on a listed candidate.
      button->setPalette(QPalette());
    } else {
      SetTextColour(button, QPalette::ButtonText,
                    palette().color(QPalette::Disabled, QPalette::ButtonText));
    }
    button->setAccessibleName(offered ? tr("第%1个候选字：%2").arg(k + 1).arg(text)
                                      : tr("第%1个候选字：无").arg(k + 1));
    // Tooltip cases, in order: an empty slot, a character without GBK, one reachable by a digit
    // key (the first nine, k below 9), then click only. So a tenth button gets no digit in its
    // hint.
    if (!offered) {
      button->setToolTip({});
    } else if (!listed) {
      button->setToolTip(tr("“%1”（U+%2）没有GBK编码，不在本字典中；右键单击可以复制。")
                             .arg(text, CodePoint(shown[k])));
    } else if (k < kDigitKeys) {
      button->setToolTip(tr("单击或按 %1 查“%2”；右键单击可以复制。").arg(k + 1).arg(text));
    } else {
      button->setToolTip(tr("单击查“%1”；右键单击可以复制。").arg(text));
    }
    // A screen reader hears the same advice as the tooltip.
    button->setAccessibleDescription(button->toolTip());
  }
  status_->setText(StatusText());
  // Repaints the square so it shows the model's current strokes.
  area_->update();
}

// Only the first matching case is told: a load error beats an unlisted candidate, which beats the
// empty-square prompt.
QString HandwritingPadWindow::StatusText() const {
  if (model_.LoadError()) {
    // The model's error text is GBK and is converted to UTF-8 for display.
    return tr("手写识别的数据文件 %1 读不出来，无法识别，其余功能照常可用。（%2）")
        .arg(QString::fromUtf8(kMedianFileName.data(), kMedianFileName.size()),
             QString::fromStdString(GbkToUtf8(*model_.LoadError())));
  }
  if (const std::optional<char32_t> unlisted = model_.Unlisted()) {
    return tr("“%1”（U+%2）没有GBK编码，不在本字典中，查不到；右键单击它可以复制。")
        .arg(CharacterText(*unlisted), CodePoint(*unlisted));
  }
  if (model_.Strokes().empty()) return tr("在方格里写一个字：鼠标、手写笔或手指都可以。");
  return tr("单击候选字查它；每写一笔，候选字都重新识别。");
}
