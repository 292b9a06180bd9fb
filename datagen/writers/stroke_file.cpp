// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/writers/stroke_file.h"

#include <cmath>
#include <limits>

#include "datagen/datagen_error.h"
#include "platform/gbk.h"
#include "platform/utf8.h"
#include "strokes/stroke_file_format.h"

namespace {

// Only the low 16 bits are written, low byte first; PutU32 builds on this, so both are
// little-endian.
void PutU16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void PutU32(std::string& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Builds one character's record in out_ and names the character by its GBK code when a check
// fails. A writer serves only one Record call, because Record moves out_ away.
class RecordWriter {
 public:
  explicit RecordWriter(uint16_t code) : code_(code) {}

  // Record: a stroke-count byte, then for each stroke a flag byte, a median-point-count byte and a
  // 16-bit outline-element count, followed by the median points and then each outline element as
  // its kind byte and its points. Each count is checked before it is written.
  std::string Record(const CharacterStrokes& character) {
    Count(character.strokes.size(), std::numeric_limits<uint8_t>::max(), "strokes");
    out_ += static_cast<char>(character.strokes.size());
    for (const Stroke& stroke : character.strokes) {
      // The flag byte is kStrokeInRadical for a stroke that belongs to the radical, otherwise 0.
      out_ += static_cast<char>(stroke.inRadical ? kStrokeInRadical : 0);
      Count(stroke.median.size(), std::numeric_limits<uint8_t>::max(), "median points");
      out_ += static_cast<char>(stroke.median.size());
      Count(stroke.outline.size(), std::numeric_limits<uint16_t>::max(), "outline elements");
      PutU16(out_, static_cast<uint32_t>(stroke.outline.size()));
      for (const StrokePoint& point : stroke.median)
        Point(point);
      for (const OutlineElement& element : stroke.outline) {
        out_ += element.kind;
        // The number of points follows from the element's kind alone.
        for (int p = 0; p < PointsOfOutlineElement(element.kind); ++p)
          Point(element.points[p]);
      }
    }
    return std::move(out_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    // The code's high byte is taken as the first GBK byte, the same order StrokeFileBytes uses for
    // the index codes.
    const std::string character =
        std::string{static_cast<char>(code_ >> 8), static_cast<char>(code_)};
    // The message shows "?" when the two bytes do not decode to a character.
    std::optional<char32_t> codePoint = GbkToChar(character);
    throw DatagenError("stroke data of " + (codePoint ? DescribeChar(*codePoint) : "?") + ": " +
                       why);
  }

  void Count(size_t count, size_t max, const char* what) const {
    if (count > max) Fail(std::string("more ") + what + " than the file can count");
  }

  // The nearest step: the source's points are quarter units but for a few medians.
  void Coordinate(float value) {
    // The value is scaled to file steps and rounded to the nearest one before the range check.
    const float steps = std::round(value * kStrokeFileStepsPerUnit);
    // This also rejects NaN. Because the absolute value is checked, -32768 is refused along with
    // 32768 and above.
    if (!(std::abs(steps) <= std::numeric_limits<int16_t>::max())) {
      Fail("the coordinate " + std::to_string(value) + " cannot be written");
    }
    // The signed value's two's-complement bit pattern is written little-endian.
    PutU16(out_, static_cast<uint16_t>(static_cast<int16_t>(steps)));
  }

  void Point(const StrokePoint& point) {
    Coordinate(point.x);
    Coordinate(point.y);
  }

  uint16_t code_;
  std::string out_;
};

}  // namespace

std::string StrokeFileBytes(const StrokesByCode& characters) {
  std::string index;
  std::string records;
  // The records start after the header and the fixed-size index entries, so each record's offset
  // is known before the records are laid down.
  const size_t recordsStart = kStrokeFileHeaderSize + characters.size() * kStrokeIndexEntrySize;
  // Each index entry is the two-byte code, high byte first, then the record's absolute offset and
  // its length, both 32-bit.
  for (const auto& [code, strokes] : characters) {
    std::string record = RecordWriter(code).Record(strokes);
    index += static_cast<char>(code >> 8);
    index += static_cast<char>(code & 0xFF);
    PutU32(index, static_cast<uint32_t>(recordsStart + records.size()));
    PutU32(index, static_cast<uint32_t>(record.size()));
    records += record;
  }
  // Offsets and lengths were cast to 32 bits as they went, but none can exceed the total size, so
  // this one check at the end covers them all.
  if (recordsStart + records.size() > std::numeric_limits<uint32_t>::max()) {
    throw DatagenError("the stroke file would outgrow its 32-bit offsets");
  }
  // The header is the magic and the 32-bit character count; the offsets above hold only if this
  // matches kStrokeFileHeaderSize.
  std::string out(kStrokeFileMagic);
  PutU32(out, static_cast<uint32_t>(characters.size()));
  return out + index + records;
}
