// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/stroke_file.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/platform_error.h"
#include "strokes/byte_cursor.h"
#include "strokes/stroke_file_format.h"

namespace {

PlatformError Damaged(const char* reason) {
  return PlatformError(Text("Not a valid stroke file: ") + reason);
}

uint32_t U16At(const unsigned char* bytes) {
  // Little-endian: the first byte is the low one.
  return bytes[0] | bytes[1] << 8;
}

uint32_t U32At(const unsigned char* bytes) {
  return U16At(bytes) | U16At(bytes + 2) << 16;
}

StrokePoint TakePoint(ByteCursor& cursor) {
  const auto x = static_cast<int16_t>(cursor.U16());
  const auto y = static_cast<int16_t>(cursor.U16());
  // The coordinates are signed and in quarter units. For example, a raw 0xFFF8 reads as -8 and
  // becomes -2 units, and a raw 4096 becomes 1024.
  return {x / kStrokeFileStepsPerUnit, y / kStrokeFileStepsPerUnit};
}

Stroke ParseStroke(ByteCursor& cursor) {
  Stroke stroke;
  const uint8_t flags = cursor.U8();
  // Only the radical bit may be set, so inRadical is true exactly when the flags equal
  // kStrokeInRadical.
  if ((flags & ~kStrokeInRadical) != 0) throw Damaged("unknown stroke flags");
  stroke.inRadical = flags == kStrokeInRadical;
  const uint8_t medianPoints = cursor.U8();
  const uint16_t elements = cursor.U16();
  if (medianPoints < 2) throw Damaged("a median with fewer than two points");
  // With at least two elements, the outline is never empty, so the front() and back() checks below
  // have elements to look at.
  if (elements < 2) throw Damaged("an outline with fewer than two elements");
  for (int k = 0; k < medianPoints; ++k)
    stroke.median.push_back(TakePoint(cursor));
  for (int k = 0; k < elements; ++k) {
    OutlineElement element;
    element.kind = static_cast<char>(cursor.U8());
    const int points = PointsOfOutlineElement(element.kind);
    if (points < 0) throw Damaged("an outline element of unknown kind");
    for (int p = 0; p < points; ++p)
      element.points[p] = TakePoint(cursor);
    stroke.outline.push_back(element);
  }
  if (stroke.outline.front().kind != 'M') throw Damaged("an outline that does not open with M");
  if (stroke.outline.back().kind != 'Z') throw Damaged("an outline that is not closed");
  return stroke;
}

}  // namespace

CharacterStrokes ParseStrokeRecord(std::string_view record) {
  // Every count read below comes from the record itself, so a count larger than the bytes left
  // makes Take throw with this message.
  ByteCursor cursor(record, Damaged("a record is shorter than its counts").Message());
  CharacterStrokes character;
  const uint8_t strokes = cursor.U8();
  if (strokes == 0) throw Damaged("a character without strokes");
  for (int k = 0; k < strokes; ++k)
    character.strokes.push_back(ParseStroke(cursor));
  if (!cursor.AtEnd()) throw Damaged("a record longer than its counts");
  return character;
}

ReadBytesAt BytesInMemory(std::string_view bytes) {
  return [bytes](uint64_t offset, void* buffer, size_t size) {
    // Comparing against the room left after the offset avoids adding offset and size, a sum that
    // could wrap around.
    if (offset > bytes.size() || size > bytes.size() - offset) {
      throw PlatformError::ReadBeyondEndOfFile();
    }
    std::memcpy(buffer, bytes.data() + offset, size);
  };
}

StrokeFile::StrokeFile(ReadBytesAt read) : read_(std::move(read)) {
  unsigned char header[kStrokeFileHeaderSize];
  read_(0, header, sizeof header);
  if (std::string_view(reinterpret_cast<const char*>(header), kStrokeFileMagic.size()) !=
      kStrokeFileMagic) {
    throw Damaged("wrong magic");
  }
  // The count is the only field after the magic, read little-endian.
  count_ = U32At(header + kStrokeFileMagic.size());
}

StrokeIndexEntry StrokeFile::Entry(uint32_t number) const {
  unsigned char bytes[kStrokeIndexEntrySize];
  read_(kStrokeFileHeaderSize + uint64_t{number} * kStrokeIndexEntrySize, bytes, sizeof bytes);
  // Unlike the file's other numbers, the code's first byte is the high one, matching how
  // ReadCharacterStrokes builds the code. For example, lead byte 0xB0 and trail byte 0xA1 give
  // 0xB0A1.
  return {static_cast<uint16_t>(bytes[0] << 8 | bytes[1]), U32At(bytes + 2), U32At(bytes + 6)};
}

std::optional<CharacterStrokes> StrokeFile::Find(uint16_t code) const {
  // An index out of order makes the search miss, never read outside the file.
  uint32_t low = 0;
  // The search covers entries [low, high), and each probe reads one ten-byte entry through read_.
  // About log2(count) reads are needed before the record itself.
  uint32_t high = count_;
  while (low < high) {
    // Written this way so that low + high cannot overflow for a count near the u32 limit.
    const uint32_t middle = low + (high - low) / 2;
    const StrokeIndexEntry entry = Entry(middle);
    if (entry.code == code) return Read(entry);
    if (entry.code < code) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

CharacterStrokes StrokeFile::Read(const StrokeIndexEntry& entry) const {
  // The length comes from the index, so it is capped before the string is allocated.
  if (entry.length > kMaxStrokeRecordSize) throw Damaged("a record longer than any character's");
  std::string record(entry.length, '\0');
  read_(entry.offset, record.data(), record.size());
  return ParseStrokeRecord(record);
}

std::optional<CharacterStrokes> ReadCharacterStrokes(const Text& fileName, const Text& character) {
  // Only two-byte GBK characters have entries; anything else is simply not found.
  if (character.size() != 2) return std::nullopt;
  ReadOnlyFile file(fileName);
  // The reader holds a reference to `file`, which lives until this function returns, as `strokes`
  // also does.
  StrokeFile strokes([&file](uint64_t offset, void* buffer, size_t size) {
    file.Seek(static_cast<long long>(offset));
    file.ReadExactly(buffer, size);
  });
  const auto code = static_cast<uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                          static_cast<unsigned char>(character[1]));
  return strokes.Find(code);
}
