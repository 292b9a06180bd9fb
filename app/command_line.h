// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line. Without a task the window opens, and the arguments go to it (Qt's own, such
// as -platform, among them). A task runs without a display and without opening the window:
//
//   veskora --export-favourites FILE   writes the favourites to FILE as its extension names:
//                                      .csv, .tsv (cards for a flash-card program) or .txt
//   veskora --import-favourites FILE   adds every Chinese character of the UTF-8 text FILE
//   veskora --practice-sheet TEXT FILE writes the practice sheet of TEXT's characters as PDF
//
// Relative file names are taken from the folder the launcher was started in, which it gives as
// $VESKORA_CALLED_FROM, since it runs the program in the data folder.
#pragma once

#include <string>

struct CommandLine {
  enum class Task { kWindow, kExportFavourites, kImportFavourites, kPracticeSheet, kWrongUse };
  Task task = Task::kWindow;
  std::string file;
  std::string text;  // the practice sheet's
};

// Only the first argument names a task.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Runs a task, printing what it did and any error, and gives the program's exit status: 0 when
// done, 1 when a file could not be read or written, 2 when the command line was wrong.
int RunTask(const CommandLine& command, int argc, char** argv);
