// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCoreApplication>
#include <QTextStream>
#include <string_view>

#include "app/interface_language.h"
#include "app/practice_sheet_command.h"
#include "app/transfer_messages.h"
#include "app/user_state.h"
#include "form/form1.h"
#include "lookup/character_database.h"
#include "lookup/favourites_transfer.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"

namespace {

// The task options; only the first argument is compared with them.
constexpr std::string_view kExportOption = "--export-favourites";
constexpr std::string_view kImportOption = "--import-favourites";
constexpr std::string_view kPracticeSheetOption = "--practice-sheet";
// The exit statuses that RunTask returns.
constexpr int kDone = 0;
constexpr int kFileFailed = 1;
constexpr int kWrongUse = 2;

// Every text of the command line is translated in the "CommandLine" context.
QString Tr(const char* text) {
  return QCoreApplication::translate("CommandLine", text);
}

// Absolute paths stay as they are; a relative one is joined to $VESKORA_CALLED_FROM when set, and
// otherwise stays relative to the working folder.
std::filesystem::path CalledFrom(const std::string& file) {
  const std::filesystem::path path(file);
  const QString calledFrom = qEnvironmentVariable("VESKORA_CALLED_FROM");
  if (path.is_absolute() || calledFrom.isEmpty()) return path;
  return std::filesystem::path(calledFrom.toStdString()) / path;
}

// The character database, or nothing, after saying why it could not be read.
bool ReadDatabase(StringList& database, QTextStream& errors) {
  // Only a PlatformError is caught; its message is in GBK and is converted to UTF-8 before
  // printing.
  try {
    ReadCharacterDatabase(database);
    return true;
  } catch (const PlatformError& error) {
    errors << Tr("无法读取字库文件 veskjnm.mwt（%1）。请在字典的数据文件夹中运行。")
                  .arg(QString::fromStdString(GbkToUtf8(error.Message())))
           << Qt::endl;
    return false;
  }
}

// The favourites are read first: when their file cannot be read, the export fails rather than
// write an empty list where the user expects theirs.
int Export(KeptCharacters& favourites, const std::filesystem::path& file, QTextStream& out,
           QTextStream& errors) {
  const std::optional<ExportFormat> format = ExportFormatOf(file);
  if (!format) {
    errors << UnknownFormatMessage(file) << Qt::endl;
    return kWrongUse;
  }
  bool unreadable = false;
  // Replaces RunTask's listener, so that a notice while reading the favourites marks the export as
  // failed as well as being printed.
  favourites.SetNoticeListener([&](const StateNotice& notice) {
    errors << NoticeText(ListKind::kFavourites, notice) << Qt::endl;
    unreadable = true;
  });
  // Reading the favourites here makes any notice about their file arrive before anything is
  // written.
  favourites.Characters();
  if (unreadable) return kFileFailed;
  StringList database;
  // The database is read only for formats that need the characters' facts; a plain list of
  // characters does without it.
  if (NeedsFacts(*format) && !ReadDatabase(database, errors)) return kFileFailed;
  if (const std::error_code error = ExportFavourites(favourites, database, file, *format)) {
    errors << CannotWriteMessage(file, error) << Qt::endl;
    return kFileFailed;
  }
  out << ExportedMessage(favourites.Characters().size(), file) << Qt::endl;
  return kDone;
}

int Import(KeptCharacters& favourites, const std::filesystem::path& file, QTextStream& out,
           QTextStream& errors) {
  StringList database;
  // Importing always needs the database, to tell known characters from unknown ones.
  if (!ReadDatabase(database, errors)) return kFileFailed;
  const ImportOutcome outcome = ImportFavouritesFrom(favourites, database, file);
  if (outcome.fileError) {
    errors << CannotReadMessage(file, outcome.fileError) << Qt::endl;
    return kFileFailed;
  }
  const std::optional<ImportReport>& report = outcome.report;
  if (!report) {
    errors << NotUtf8Message(file) << Qt::endl;
    return kFileFailed;
  }
  // Unknown characters are reported but do not fail the import.
  if (!report->unknown.empty()) errors << UnknownCharactersMessage(*report) << Qt::endl;
  // The notice of a file that cannot be written has been printed.
  if (!favourites.Keeping()) return kFileFailed;
  out << ImportedMessage(*report) << Qt::endl;
  return kDone;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  // With no arguments the window opens.
  if (argc < 2) return {};
  const std::string_view option = argv[1];
  if (option == kPracticeSheetOption) {
    // The sheet needs exactly TEXT then FILE: "veskora --practice-sheet 你好 a.pdf" has argc 4, with
    // argv[2] the text and argv[3] the file.
    if (argc != 4) return {.task = CommandLine::Task::kWrongUse, .file = {}, .text = {}};
    return {.task = CommandLine::Task::kPracticeSheet, .file = argv[3], .text = argv[2]};
  }
  // Any other first argument opens the window, which gets all the arguments.
  if (option != kExportOption && option != kImportOption) return {};
  // Export and import take exactly one file; a missing or an extra argument is wrong use.
  if (argc != 3) return {.task = CommandLine::Task::kWrongUse, .file = {}, .text = {}};
  return {.task = option == kExportOption ? CommandLine::Task::kExportFavourites
                                          : CommandLine::Task::kImportFavourites,
          .file = argv[2],
          .text = {}};
}

int RunTask(const CommandLine& command, int argc, char** argv) {
  // A sheet is painted, which needs an application of its own that has fonts.
  if (command.task == CommandLine::Task::kPracticeSheet)
    return RunPracticeSheetCommand(argc, argv, command.text, CalledFrom(command.file));
  // A QCoreApplication needs no display; translations are installed before the usage text, so it
  // is printed translated.
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(kApplicationTitle);
  InstallTranslations(InterfaceLanguageOfSettings());
  QTextStream out(stdout);
  QTextStream errors(stderr);
  if (command.task == CommandLine::Task::kWrongUse) {
    errors << Tr("用法：veskora --export-favourites 文件（.csv、.tsv 或 .txt）\n"
                 "      veskora --import-favourites 文件（UTF-8 文本）\n"
                 "      veskora --practice-sheet 文字 文件.pdf")
           << Qt::endl;
    return kWrongUse;
  }
  KeptCharacters favourites(ListKind::kFavourites);
  // The favourites' file is set before the listener, and the listener prints every notice about it
  // to standard error.
  favourites.KeepIn(FavouritesFile());
  favourites.SetNoticeListener([&](const StateNotice& notice) {
    errors << NoticeText(ListKind::kFavourites, notice) << Qt::endl;
  });
  const std::filesystem::path file = CalledFrom(command.file);
  return command.task == CommandLine::Task::kExportFavourites
             ? Export(favourites, file, out, errors)
             : Import(favourites, file, out, errors);
}
