// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ListWindow: what the history and favourites windows share. A list of characters, one a row,
// whose current one is looked up on a double-click, on Enter or by the look-up button; a row of
// buttons under it; Esc closes the window. What the user asks for goes to the form through the
// main window's dispatch, so that an error shows in the error box as any handler's does.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/dispatcher.h"
#include "platform/text.h"

class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class TForm1;

class ListWindow : public QWidget {
  Q_OBJECT

 public:
  // A row: the character (GBK) and the texts of the columns, the character's own first.
  struct Row {
    Text character;
    QStringList texts;
  };

  // Shows the list as the form holds it.
  virtual void Refresh() = 0;
  // The character of the current row, or empty.
  Text CurrentCharacter() const;
  QTreeWidget* List() const { return list_; }

 protected:
  ListWindow(TForm1& form, Dispatcher dispatch, const char* name, const QString& title,
             const QStringList& columns, QWidget* parent);

  // A button in the row under the list, with what it does told to a screen reader.
  QPushButton* AddButton(const char* name, const QString& caption, const QString& description,
                         std::function<void()> clicked);
  QHBoxLayout* ButtonRow() const { return buttons_; }
  // Shows the rows, keeping the current row on the character it was on when it is still there.
  void ShowRows(const std::vector<Row>& rows);
  // Runs `handler` as the main window runs the form's handlers.
  void Dispatch(const std::function<void()>& handler) const { dispatch_(handler); }
  TForm1& Form() const { return form_; }

  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LookUpCurrent();

  TForm1& form_;
  Dispatcher dispatch_;
  QTreeWidget* list_;
  QHBoxLayout* buttons_;
};
