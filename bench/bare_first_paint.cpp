// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the dictionary's start-up is measured against: a bare Qt window of the dictionary's
// design size and fonts with the same kinds of widgets (a table of CJK characters where the grid
// stands, a plain-text pane with the help text, nine buttons), built the plain Qt way and ending
// after its first paint as the dictionary's benchmark program does. It runs in the data folder.
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>

#include "app/design_font.h"
#include "bench/first_paint_end.h"

namespace {

// A font of the dictionary's families, as a Qt program asks for one, with nothing else set.
QFont Font(int pixelSize) {
  QFont font;
  font.setFamilies(DesignFontFamilies());
  font.setPixelSize(pixelSize);
  return font;
}

// The hanzi of GB2312 in code order, from its first one on: the characters the dictionary's grid
// shows at start-up.
QString Gb2312Hanzi(int count) {
  QByteArray gbk;
  for (int i = 0; i < count; ++i) {
    gbk += static_cast<char>(0xB0 + i / 94);
    gbk += static_cast<char>(0xA1 + i % 94);
  }
  return QStringDecoder("GB18030").decode(gbk);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFont(Font(15));
  window.move(111, 72);
  window.resize(1024, 740);

  const int rows = 24;
  const int columns = 11;
  auto* table = new QTableWidget(rows, columns, &window);
  table->setFont(Font(16));
  table->setGeometry(8, 32, 561, 593);
  table->horizontalHeader()->setDefaultSectionSize(44);
  table->verticalHeader()->setDefaultSectionSize(24);
  const QString characters = Gb2312Hanzi(rows * columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      table->setItem(row, column, new QTableWidgetItem(characters.mid(row * columns + column, 1)));
    }
  }

  // The help text, which shows the same glyphs as the dictionary's pane.
  QFile file(QString::fromUtf8("vesk说明.txt"));
  if (!file.open(QIODevice::ReadOnly)) return EXIT_FAILURE;
  QStringDecoder decoder("GB18030");
  const QString help = decoder.decode(file.readAll());
  if (decoder.hasError()) return EXIT_FAILURE;
  auto* pane = new QPlainTextEdit(help, &window);
  pane->setGeometry(584, 32, 425, 481);

  const char* captions[] = {"拼音检索", "笔划数检索", "部首检索", "字元检索", "区位码检索",
                            "机内码检索", "难检字", "全角符号", "使用说明"};
  for (int i = 0; i < 9; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(captions[i]), &window);
    button->setFont(Font(15));
    button->setGeometry(8 + i % 4 * 96, 640 + i / 4 * 32, 89, 25);
  }

  FirstPaintEnd end(window, [&help] { return !help.isEmpty(); });
  window.show();
  return application.exec();
}
