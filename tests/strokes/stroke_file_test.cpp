// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strokes/stroke_file.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "platform/platform_error.h"
#include "support/stroke_file_bytes.h"
#include "support/temp_dir.h"

namespace {

// Find runs after construction, so errors from the header and index and errors from the record
// both come back as PlatformError messages.
std::string ErrorReading(const std::string& bytes, uint16_t code) {
  try {
    StrokeFile(BytesInMemory(bytes)).Find(code);
  } catch (const PlatformError& error) {
    return error.Message();
  }
  return "reads";
}

TEST(StrokeFileTest, FindsACharacterByBinarySearchAndReadsItsRecord) {
  std::vector<std::pair<uint16_t, std::string>> characters;
  // Nine consecutive codes from 0xB0A1 give the binary search several entries to halve.
  for (uint16_t code = 0xB0A1; code < 0xB0A1 + 9; ++code) {
    std::string record = "\x02" + TriangleStroke() + TriangleStroke(1);
    // Byte 4 of the second stroke becomes its first median x after division by 4, as the check
    // further down expects.
    record[1 + TriangleStroke().size() + 4] = static_cast<char>(code & 0xFF);  // tells them apart
    characters.emplace_back(code, record);
  }
  const std::string bytes = StrokeFileOf(characters);
  StrokeFile file(BytesInMemory(bytes));
  EXPECT_EQ(file.Count(), 9u);
  for (const auto& [code, record] : characters) {
    std::optional<CharacterStrokes> found = file.Find(code);
    ASSERT_TRUE(found) << code;
    ASSERT_EQ(found->strokes.size(), 2u);
    EXPECT_FALSE(found->strokes[0].inRadical);
    // TriangleStroke(1) is read back as a stroke in the radical, TriangleStroke() as one outside
    // it.
    EXPECT_TRUE(found->strokes[1].inRadical);
    EXPECT_EQ(found->strokes[1].median[0].x, (code & 0xFF) / 4.0f);
    EXPECT_EQ(found->strokes[0].outline.size(), 5u);
    EXPECT_EQ(found->strokes[0].outline[2].kind, 'Q');
    EXPECT_EQ(found->strokes[0].outline[2].points[1], (StrokePoint{10, 10}));
  }
  // Misses below the first code, just before and just after the nine, and at the top of the range
  // exercise both ends of the search.
  for (uint16_t missing : {0x8140, 0xB0A0, 0xB0AA, 0xFEFE}) EXPECT_FALSE(file.Find(missing));
}

TEST(StrokeFileTest, ReadsOneCharacterFromTheFileOnDisk) {
  TempWorkingDir dir;
  // 0xBAC3 is the code Gbk gives for 好; a character absent from the index or a single ASCII byte
  // gives an empty result, and only a missing file throws.
  dir.Write("veskbx.dat", StrokeFileOf({{0xBAC3, OneStrokeRecord()}}));
  EXPECT_TRUE(ReadCharacterStrokes("veskbx.dat", Gbk("好")));
  EXPECT_FALSE(ReadCharacterStrokes("veskbx.dat", Gbk("龘")));
  EXPECT_FALSE(ReadCharacterStrokes("veskbx.dat", "A"));
  EXPECT_THROW(ReadCharacterStrokes("missing.dat", Gbk("好")), PlatformError);
}

TEST(StrokeFileTest, ADamagedFileSaysSoWhateverIsWrong) {
  const std::string good = StrokeFileOf({{0xBAC3, OneStrokeRecord()}});
  const std::string stroke = TriangleStroke();
  auto withRecord = [](const std::string& record) { return StrokeFileOf({{0xBAC3, record}}); };
  // Overwrites the 8 bytes from byte 10, the one entry's offset and length; with a single entry
  // the record starts at byte 18.
  auto withIndexEntry = [&](uint32_t offset, uint32_t length) {
    std::string bytes = good;
    bytes.replace(10, 8, U32(offset) + U32(length));
    return bytes;
  };
  // Within TriangleStroke the cases change byte 0, the flags, byte 1, the median's point count,
  // bytes 2 and 3, the outline's element count, byte 12, the first element's kind, and the last
  // byte, a kind with no point after it.
  const struct {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "Read beyond end of file"},
      {"wrong magic", "VSB2" + good.substr(4), "Not a valid stroke file: wrong magic"},
      {"more entries than the index holds", "VSB1" + U32(0xFFFFFFFF) + good.substr(8),
       "Read beyond end of file"},
      {"a record beyond the end", withIndexEntry(1000, 10), "Read beyond end of file"},
      {"a huge record", withIndexEntry(18, 0xFFFFFFFF),
       "Not a valid stroke file: a record longer than any character's"},
      {"a short record", good.substr(0, good.size() - 1), "Read beyond end of file"},
      {"no strokes", withRecord(std::string(1, '\0')),
       "Not a valid stroke file: a character without strokes"},
      {"counts beyond the record", withRecord("\x02" + stroke),
       "Not a valid stroke file: a record is shorter than its counts"},
      {"bytes after the counts", withRecord(OneStrokeRecord() + "x"),
       "Not a valid stroke file: a record longer than its counts"},
      {"unknown flags", withRecord("\x01\x02" + stroke.substr(1)),
       "Not a valid stroke file: unknown stroke flags"},
      {"a median of one point", withRecord("\x01" + TriangleStroke().replace(1, 1, "\x01")),
       "Not a valid stroke file: a median with fewer than two points"},
      {"an outline of one element", withRecord("\x01" + TriangleStroke().replace(2, 2, U16(1))),
       "Not a valid stroke file: an outline with fewer than two elements"},
      {"an unknown element", withRecord("\x01" + TriangleStroke().replace(12, 1, "A")),
       "Not a valid stroke file: an outline element of unknown kind"},
      {"an outline opening with a line", withRecord("\x01" + TriangleStroke().replace(12, 1, "L")),
       "Not a valid stroke file: an outline that does not open with M"},
      {"an outline left open",
       withRecord("\x01" + TriangleStroke().replace(TriangleStroke().size() - 1, 1, "M") +
                  Point(0, 0)),
       "Not a valid stroke file: an outline that is not closed"},
  };
  // The untouched file must read, so each message below comes from its one change; a length of
  // 0xFFFFFFFF gets its own refusal, unlike the offset of 1000, which is a read past the end.
  EXPECT_EQ(ErrorReading(good, 0xBAC3), "reads");
  for (const auto& [what, bytes, error] : cases)
    EXPECT_EQ(ErrorReading(bytes, 0xBAC3), error) << what;
}

// Every cut and every changed byte of a small file is read or refused with a PlatformError.
TEST(StrokeFileTest, AnyCutOrChangedByteIsReadOrRefused) {
  const std::string good = StrokeFileOf({{0xB0A1, OneStrokeRecord()}, {0xBAC3, OneStrokeRecord()}});
  // Every proper prefix, the empty one included, is refused.
  for (size_t size = 0; size < good.size(); ++size)
    EXPECT_NE(ErrorReading(good.substr(0, size), 0xBAC3), "reads") << size;
  // A changed byte may parse or not; the results are ignored, and the test fails only if something
  // other than a PlatformError escapes or the process crashes.
  for (size_t at = 0; at < good.size(); ++at) {
    for (int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      std::string bytes = good;
      bytes[at] = static_cast<char>(value);
      ErrorReading(bytes, 0xBAC3);
      // Both codes are looked up, so both index entries and both records get read.
      ErrorReading(bytes, 0xB0A1);
    }
  }
}

}  // namespace
