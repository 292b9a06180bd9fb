// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FavouritesWindow: the favourites, each with its readings, stroke count, radical and a short
// meaning, in the order the user keeps them or sorted by reading or strokes. The user looks one
// up, removes it (Delete), moves it (Ctrl+Up, Ctrl+Down, in the kept order), writes them all out
// to a file for other programs, or takes characters in from a text file.
#pragma once

#include <filesystem>

#include "app/list_window.h"

class QComboBox;
class QLabel;

class FavouritesWindow : public ListWindow {
  Q_OBJECT

 public:
  FavouritesWindow(TForm1& form, Dispatcher dispatch, QWidget* parent);

  // Shows the favourites as the form's Favourites1 holds them, in the order chosen.
  void Refresh() override;
  // What the export and import buttons do once the user has chosen a file. The outcome shows in
  // the window's status line; a file that cannot be read or written in a message box too.
  void ExportTo(const std::filesystem::path& file);
  void ImportFrom(const std::filesystem::path& file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveCurrent(int offset);
  void RemoveCurrent();
  void ChooseExportFile();
  void ChooseImportFile();
  void Tell(const QString& status, bool failed);

  QComboBox* order_;
  QPushButton* moveUp_;
  QPushButton* moveDown_;
  QLabel* status_;
};
