// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main grid as a screen reader sees it: a table whose rows and columns are the grid's, the
// fixed rows its column headers and the fixed columns its row headers, with a cell for every
// place. The cells on screen are the table's children; any other cell is made when a screen
// reader asks for it by row and column, and cells off screen are let go again once many have
// been made, so that walking a table of twenty thousand cells keeps only a screenful.
#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QString>
#include <map>
#include <utility>

#include "form/form1.h"

class GridWidget;

// Makes every GridWidget a table for screen readers; the first call does it.
void InstallGridAccessibility();

// What a screen reader says of a character beyond the character itself: its readings, stroke
// count and radical.
QString CharacterDescription(const CharacterSummary& summary);

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridWidget* grid);
  ~GridAccessible() override;

  // The grid's table, made on first asking.
  static GridAccessible* Of(GridWidget* grid);

  // Tells screen readers what changed since the last call: a new view (new texts or counts), and
  // a move of the current cell, which is announced when the grid has the keyboard.
  void TellChanges();
  // Tells screen readers that the current cell has the keyboard.
  void TellFocusedCell();

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override;
  int rowCount() const override;
  // The grid selects its current cell and never whole rows or columns.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  GridWidget* View() const;

 private:
  // The current cell when it is one of the records', not a header.
  QAccessibleInterface* CurrentCell() const;
  void DropCells() const;
  // Lets go of the cells off screen once there are many, on the event loop's next turn: the
  // caller that made the last one may still hold the others.
  void PruneSoon() const;
  void Prune() const;

  // The cells made so far, by row and column; the accessibility cache owns them.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
  mutable bool prunePending_ = false;
  // What screen readers were last told: the grid's content revision and its current cell.
  unsigned long long toldRevision_;
  QPoint toldCurrent_;
};
