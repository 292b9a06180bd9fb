// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/practice_sheet_command.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/interface_language.h"
#include "app/practice_sheet_painter.h"
#include "form/error_box.h"
#include "form/form1.h"
#include "platform/gbk.h"
#include "platform/platform_error.h"

namespace {

// The form never copies or asks anything here; whatever it would show goes to standard error.
class NoClipboard : public Clipboard {
 public:
  // Copy requests are dropped.
  void SetText(const Text&) override {}
};

class StandardErrorDialogs : public Dialogs {
 public:
  void ShowMessage(const Text& message) override {
    // Messages arrive as GBK text and are turned into UTF-8 for the terminal.
    std::fprintf(stderr, "%s\n", GbkToUtf8(message).c_str());
  }
};

void Say(const QString& text) {
  std::fprintf(stderr, "veskora: %s\n", qUtf8Printable(text));
}

}  // namespace

int RunPracticeSheetCommand(int& argc, char* argv[], const std::string& text,
                            const std::filesystem::path& fileName) {
  // Painting a PDF needs Qt's fonts but no display: the offscreen platform has them anywhere.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps a reference to argc for its whole life, which is why the count is passed
  // as int&.
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(kApplicationTitle);
  InstallTranslations(InterfaceLanguageOfSettings());
  NoClipboard clipboard;
  StandardErrorDialogs dialogs;
  TForm1 form(clipboard, dialogs);
  // The command always uses the 田字格 grid and default options, and the sheet is named after the
  // text as given.
  PracticeSheet sheet{QString::fromStdString(text), GuideGrid::kTianZiGe, {}, {}};
  // A PlatformError from showing the form or from the lookup ends the command with status 1.
  try {
    form.FormShow();
    sheet.characters = form.PracticeSheetCharacters(Utf8ToGbkReplacing(text));
  } catch (const PlatformError& error) {
    Say(QString::fromStdString(GbkToUtf8(ErrorBoxMessage(error.Message()))));
    return 1;
  }
  // This is the case where nothing in the text is a character of the dictionary, or the text is
  // empty.
  if (sheet.characters.empty()) {
    Say(QCoreApplication::translate("PracticeSheetCommand", "“%1”中没有本字典收录的汉字。")
            .arg(sheet.name));
    return 1;
  }
  // Each character without stroke data gets its own note, and the sheet is still written.
  for (const SheetCharacter& character : sheet.characters) {
    if (character.strokes) continue;
    Say(QCoreApplication::translate("PracticeSheetCommand",
                                    "“%1”没有笔顺数据：只有范字和描红的格子。")
            .arg(QString::fromStdString(GbkToUtf8(character.character))));
  }
  // decodeName turns the path's native bytes into a QString with the platform's encoding for file
  // names.
  const QString out = QFile::decodeName(fileName.c_str());
  if (!WritePracticeSheetPdf(out, sheet)) {
    Say(QCoreApplication::translate("PracticeSheetCommand", "无法写入“%1”。").arg(out));
    return 1;
  }
  return 0;
}
