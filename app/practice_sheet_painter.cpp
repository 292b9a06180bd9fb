// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/practice_sheet_painter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTransform>
#include <cmath>

#include "app/design_font.h"
#include "app/guide_grid.h"
#include "app/stroke_paths.h"
#include "platform/gbk.h"
#include "strokes/stroke_file_format.h"

namespace {

// At 600 dots per inch, one millimetre is 600 / 25.4 ≈ 23.6 device pixels.
constexpr int kPdfResolution = 600;  // dots per inch
constexpr double kMillimetresPerInch = 25.4;
// The grid in a practice book's red, light enough that the writing stands out on it.
const QColor kGridInk(230, 120, 120);
const QColor kInk(0, 0, 0);
// This red marks the stroke that is new in each figure of the stroke sequence.
const QColor kNewStrokeInk(204, 0, 0);
// The grey of the boxes meant to be traced over.
const QColor kTraceInk(190, 190, 190);
// The colour of the captions' reading and meaning.
const QColor kSmallPrint(64, 64, 64);
// In millimetres.
constexpr double kBorderWidth = 0.35;
// The width of the dashed guide lines inside a full-size box. Sequence boxes use
// kSequenceLineWidth for both the border and the guides.
constexpr double kGuideWidth = 0.15;
constexpr double kSequenceLineWidth = 0.1;
constexpr double kHeaderText = 4.2;
constexpr double kFooterText = 3.2;
constexpr double kReadingText = 3.6;
constexpr double kMeaningText = 3.0;
// The character fills this part of its box.
constexpr double kCharacterPart = 0.88;

QString ToQt(const Text& text) {
  return QString::fromStdString(GbkToUtf8(text));
}

// Paints on one device, in its pixels, from the layout's millimetres.
class SheetPainter {
 public:
  // pixelsPerMillimetre converts every layout length. It comes from the device's logical DPI
  // divided by 25.4.
  SheetPainter(QPainter& painter, double pixelsPerMillimetre)
      : painter_(painter), scale_(pixelsPerMillimetre) {}

  // block.character indexes both sheet.characters and outlines, so the two must be parallel and
  // cover every index the layout uses.
  void Page(const SheetPage& page, int number, int count, const PracticeSheet& sheet,
            const std::vector<std::vector<QPainterPath>>& outlines) {
    TextLine(Rect(page.header), kHeaderText, true, Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("PracticeSheet", "练习纸：%1").arg(sheet.name));
    TextLine(
        Rect(page.footer), kFooterText, false, Qt::AlignCenter,
        QCoreApplication::translate("PracticeSheet", "第 %1 页，共 %2 页").arg(number).arg(count));
    for (const SheetBlock& block : page.blocks) {
      Caption(block.caption, sheet.characters[block.character]);
      for (const SheetBox& box : block.boxes) {
        Box(box, sheet.grid);
        Character(box, sheet.characters[block.character], outlines[block.character]);
      }
    }
  }

 private:
  // For example, 10 mm at 600 dpi becomes about 236.2 pixels.
  QRectF Rect(const SheetRect& rect) const {
    return {rect.x * scale_, rect.y * scale_, rect.width * scale_, rect.height * scale_};
  }

  QFont FontOf(double millimetres, bool bold) const {
    // The pixel size is rounded and kept at least 1. For example, 4.2 mm at 600 dpi gives 99
    // pixels.
    return DesignFont(std::max(1, static_cast<int>(std::lround(millimetres * scale_))), bold);
  }

  void TextLine(const QRectF& rect, double millimetres, bool bold, Qt::Alignment alignment,
                const QString& text) {
    painter_.setFont(FontOf(millimetres, bold));
    painter_.setPen(kInk);
    // Text too wide for the rect is cut at the right with an ellipsis.
    painter_.drawText(rect, alignment,
                      painter_.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
  }

  // The reading in bold, then the meaning as far as the line holds it.
  void Caption(const SheetRect& caption, const SheetCharacter& character) {
    QRectF rect = Rect(caption);
    painter_.setPen(kSmallPrint);
    painter_.setFont(FontOf(kReadingText, true));
    const QString reading = ToQt(character.reading) + "  ";
    painter_.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, reading);
    // The reading's width is measured while its bold font is still set. Switching the font first
    // would place the meaning wrongly.
    rect.setLeft(rect.left() + painter_.fontMetrics().horizontalAdvance(reading));
    painter_.setFont(FontOf(kMeaningText, false));
    painter_.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter_.fontMetrics().elidedText(ToQt(character.meaning), Qt::ElideRight,
                                                        int(rect.width())));
  }

  // The box's border and its guide lines; the sequence's small figures with thinner ones.
  void Box(const SheetBox& box, GuideGrid grid) {
    const bool small = box.kind == SheetBoxKind::kSequence;
    // The first pen draws the box's border and the second draws its guide lines.
    PaintGuideGrid(painter_, Rect(box.rect), grid,
                   QPen(kGridInk, (small ? kSequenceLineWidth : kBorderWidth) * scale_),
                   QPen(kGridInk, (small ? kSequenceLineWidth : kGuideWidth) * scale_));
  }


  void Character(const SheetBox& box, const SheetCharacter& character,
                 const std::vector<QPainterPath>& outlines) {
    // An empty box keeps only its grid.
    if (box.kind == SheetBoxKind::kEmpty) return;
    const QColor ink = box.kind == SheetBoxKind::kTrace ? kTraceInk : kInk;
    const QRectF rect = Rect(box.rect);
    // A character without strokes is drawn as text at 88% of the box's height.
    if (outlines.empty()) {
      painter_.setFont(FontOf(box.rect.height * kCharacterPart, false));
      painter_.setPen(ink);
      painter_.drawText(rect, Qt::AlignCenter, ToQt(character.character));
      return;
    }
    // Only the box's width is used, so the square of stroke space is centred in the box. Its side
    // is 88% of the width: a box 20 mm wide at 600 dpi is 472.4 pixels, giving a side of 415.7.
    const double side = rect.width() * kCharacterPart;
    QTransform toBox;
    toBox.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    // Stroke coordinates run over kStrokeGridSize units and are scaled to that side.
    toBox.scale(side / kStrokeGridSize, side / kStrokeGridSize);
    // A sequence box draws its first box.strokes strokes, the last of them in red. Every other
    // kind draws all the strokes in one ink.
    const int drawn = box.kind == SheetBoxKind::kSequence ? box.strokes : int(outlines.size());
    for (int k = 0; k < drawn; ++k) {
      const bool isNew = box.kind == SheetBoxKind::kSequence && k == drawn - 1;
      painter_.fillPath(OnDevicePixels(toBox.map(outlines[k])), isNew ? kNewStrokeInk : ink);
    }
  }

  // The path with its points on whole pixels of the device, finer than print shows: a PDF writes
  // a whole number in half the bytes of a fraction, and compressing the pages' bytes is most of
  // what a sheet costs.
  static QPainterPath OnDevicePixels(QPainterPath path) {
    // Every element is rounded in place, curve control points included.
    for (int i = 0; i < path.elementCount(); ++i) {
      const QPainterPath::Element element = path.elementAt(i);
      path.setElementPositionAt(i, std::round(element.x), std::round(element.y));
    }
    return path;
  }

  QPainter& painter_;
  double scale_;
};

}  // namespace

// A character without strokes counts as 0 strokes. The layout sees only these counts and the
// options.
std::vector<SheetPage> PracticeSheetPages(const PracticeSheet& sheet) {
  std::vector<int> strokeCounts;
  for (const SheetCharacter& character : sheet.characters)
    strokeCounts.push_back(character.strokes ? static_cast<int>(character.strokes->strokes.size())
                                             : 0);
  return LayOutPracticeSheet(strokeCounts, sheet.options);
}

bool PaintPracticeSheet(QPagedPaintDevice& device, const PracticeSheet& sheet) {
  // One list of outlines per character, empty when there are no strokes, so Character falls back
  // to drawing text.
  std::vector<std::vector<QPainterPath>> outlines;
  for (const SheetCharacter& character : sheet.characters) {
    outlines.emplace_back();
    if (!character.strokes) continue;
    for (const Stroke& stroke : character.strokes->strokes)
      outlines.back().push_back(OutlinePath(stroke));
  }
  const std::vector<SheetPage> pages = PracticeSheetPages(sheet);
  QPainter painter;
  // If the device cannot be painted on, the function returns false before any page is drawn.
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  // The scale follows the device's own DPI, so the same layout fits a printer and the PDF writer
  // alike.
  SheetPainter sheetPainter(painter, device.logicalDpiX() / kMillimetresPerInch);
  for (size_t page = 0; page < pages.size(); ++page) {
    // newPage goes between pages, so the first page is painted on the one the device starts with.
    if (page > 0) device.newPage();
    sheetPainter.Page(pages[page], static_cast<int>(page + 1), static_cast<int>(pages.size()),
                      sheet, outlines);
  }
  // end's result tells whether the painting was completed.
  return painter.end();
}

bool WritePracticeSheetPdf(const QString& fileName, const PracticeSheet& sheet) {
  // QSaveFile writes to a temporary file and replaces the target only on commit. Returning before
  // commit discards what was written.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    // The resolution is set before painting because the scale is taken from it.
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QCoreApplication::translate("PracticeSheet", "练习纸：%1").arg(sheet.name));
    writer.setCreator(QCoreApplication::applicationName());
    if (!PaintPracticeSheet(writer, sheet)) return false;
  }
  return file.commit();
}
