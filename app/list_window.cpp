// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/list_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/design_font.h"
#include "form/form1.h"

namespace {

constexpr int kFontPixels = 15;
constexpr int kCharacterPixels = 24;
// The window's starting size; it is set with resize, so the user can still change it.
const QSize kSize(520, 440);
// The character of a row, as GBK bytes.
constexpr int kCharacterRole = Qt::UserRole;

}  // namespace

// buttons_ must exist before the first AddButton call. The look-up button is added first, so any
// button a subclass adds later stands to its right.
ListWindow::ListWindow(TForm1& form, Dispatcher dispatch, const char* name, const QString& title,
                       const QStringList& columns, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), dispatch_(std::move(dispatch)) {
  setObjectName(name);
  setWindowTitle(title);
  setAccessibleName(title);
  setFont(DesignFont(kFontPixels));
  resize(kSize);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QString(name) + "List");
  list_->setAccessibleName(title);
  list_->setColumnCount(columns.size());
  list_->setHeaderLabels(columns);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->header()->setStretchLastSection(true);
  // itemActivated fires on a double-click and on Enter; both look up the current row.
  connect(list_, &QTreeWidget::itemActivated, this, [this] { LookUpCurrent(); });

  buttons_ = new QHBoxLayout;
  AddButton("LookUpButton", tr("查字"), tr("在主窗口中查这个字"), [this] { LookUpCurrent(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons_);
}

// The tooltip and the accessible description are the same text. Buttons join the row in the order
// of the calls.
QPushButton* ListWindow::AddButton(const char* name, const QString& caption,
                                   const QString& description, std::function<void()> clicked) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setAccessibleName(caption);
  button->setAccessibleDescription(description);
  button->setToolTip(description);
  connect(button, &QPushButton::clicked, this, std::move(clicked));
  buttons_->addWidget(button);
  return button;
}

Text ListWindow::CurrentCharacter() const {
  const QTreeWidgetItem* item = list_->currentItem();
  // The character is read from column 0's user-role bytes, not from the visible UTF-8 text. With
  // no current item, the result is an empty Text.
  return item ? item->data(0, kCharacterRole).toByteArray().toStdString() : Text();
}

void ListWindow::ShowRows(const std::vector<Row>& rows) {
  // The current character must be read before clear() deletes the items.
  const Text current = CurrentCharacter();
  list_->clear();
  QTreeWidgetItem* keep = nullptr;
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(list_, row.texts);
    item->setData(0, kCharacterRole, QByteArray::fromStdString(row.character));
    item->setFont(0, DesignFont(kCharacterPixels));
    // Rows are matched by their GBK bytes. If the character appears twice, the last matching row
    // becomes current.
    if (row.character == current) keep = item;
  }
  // Falls back to the first row; an empty list leaves no current item.
  if (!keep && list_->topLevelItemCount() > 0) keep = list_->topLevelItem(0);
  if (keep) list_->setCurrentItem(keep);
  // The last column stretches to the width, so only the earlier ones are fitted; with two columns,
  // only column 0.
  for (int column = 0; column + 1 < list_->columnCount(); ++column) {
    list_->resizeColumnToContents(column);
  }
}

void ListWindow::LookUpCurrent() {
  const Text character = CurrentCharacter();
  // With no current row (an empty list, say), nothing is dispatched.
  if (character.empty()) return;
  Dispatch([this, character] { form_.LookUp(character); });
}

void ListWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window; every other key takes QWidget's default handling.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
