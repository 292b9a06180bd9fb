// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the windows' controls: every control has a name, every one that
// takes the keyboard a description, and the names that follow the form follow it.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/grid_widget.h"
#include "app/stroke_order_window.h"
#include "open_window.h"
#include "platform/gbk.h"

namespace {

QString TextOf(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// Every control of the window shown, the window itself included; parts of a control carry Qt's
// names or none.
void CheckEveryControlIsNamed(QWidget* window) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  int checked = 0;
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || !widget->isVisible() ||
        widget->window() != window) {
      continue;
    }
    ++checked;
    QVERIFY2(!TextOf(widget, QAccessible::Name).trimmed().isEmpty(), qPrintable(name));
    if (widget->focusPolicy() & Qt::TabFocus) {
      QVERIFY2(!TextOf(widget, QAccessible::Description).isEmpty(), qPrintable(name));
    }
  }
  QVERIFY(checked > 0);
}

}  // namespace

class AccessibleTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryControlOfEveryWindowIsNamed() {
    OpenWindow open;
    QVERIFY(open.exposed);
    CheckEveryControlIsNamed(&open.window);
    // With the listing's size and the hint under the component box shown too.
    open.window.Dispatch([&] { open.form.LookUp(Gbk("ma")); });
    open.window.Dispatch([&] { open.form.Edit1.SetText(Gbk("口")); });
    QVERIFY(open.Find<QLabel>("Label9")->isVisible());
    QVERIFY(open.Find<QLabel>("Label6")->isVisible());
    CheckEveryControlIsNamed(&open.window);

    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    open.window.Dispatch([&] { open.form.Label2DblClick(); });
    auto* view = open.Find<StrokeOrderWindow>("StrokeOrder1");
    QVERIFY(view && view->isVisible());
    CheckEveryControlIsNamed(view);
    QCOMPARE(TextOf(view, QAccessible::Name), view->windowTitle());
  }

  void NamesAndDescriptionsSayWhatTheControlsHold() {
    OpenWindow open;
    QVERIFY(open.exposed);
    struct Case {
      const char* control;
      const char* name;
      const char* description;  // null where any will do
    };
    const Case cases[] = {
        {"Edit2", "查字", nullptr},
        {"Edit1", "字元输入", nullptr},
        {"StringGrid1", "字表", "双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。"},
        {"BitBtn9", "使用说明", "在说明框中显示使用说明（F1）"},
        {"Label1", "双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。", nullptr},
        {"Panel1", "详细信息", nullptr},
    };
    for (const Case& c : cases) {
      auto* control = open.Find<QWidget>(c.control);
      QVERIFY2(control, c.control);
      QCOMPARE(TextOf(control, QAccessible::Name), QString(c.name));
      if (c.description)
        QCOMPARE(TextOf(control, QAccessible::Description), QString(c.description));
    }
    // The find box's line edit, where the keyboard goes, says the same as the box.
    auto* findBox = open.Find<QComboBox>("Edit2");
    QCOMPARE(TextOf(findBox->lineEdit(), QAccessible::Name), QString("查字"));
    // The captions in front of the two boxes label them.
    for (auto [box, caption] : {std::pair{"Edit1", "Label5"}, {"Edit2", "Label8"}}) {
      QAccessibleInterface* boxInterface =
          QAccessible::queryAccessibleInterface(open.Find<QWidget>(box));
      QStringList labels;
      for (const auto& [label, relation] : boxInterface->relations(QAccessible::Label))
        labels << label->object()->objectName();
      QVERIFY2(labels.contains(caption), box);
    }
  }

  void TheNamesThatFollowTheFormFollowIt() {
    OpenWindow open;
    QVERIFY(open.exposed);
    auto* label2 = open.Find<QLabel>("Label2");
    QCOMPARE(TextOf(label2, QAccessible::Name), QString("字"));  // the design's placeholder
    open.window.Dispatch([&] { open.form.ShowCharInfo(Gbk("好")); });
    QCOMPARE(TextOf(label2, QAccessible::Name), QString("好，hǎo 6划 部首:女"));

    QTest::mouseClick(open.Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(TextOf(open.Find<GridWidget>("StringGrid1"), QAccessible::Description),
             open.Find<QLabel>("Label1")->text());

    // A notice is read out as what it says.
    open.window.ShowCopied("好");
    QCOMPARE(TextOf(open.Find<QLabel>("Notice1"), QAccessible::Name), QString("已复制“好”"));
    QCOMPARE(TextOf(open.Find<QLabel>("Notice1"), QAccessible::Description), QString("提示"));
  }
};

QTEST_MAIN(AccessibleTextsTest)
#include "accessible_texts_test.moc"
