// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/source_files.h"

#include <bzlib.h>

#include <fstream>
#include <memory>

#include "datagen/datagen_error.h"

namespace {

// Every error is thrown as a DatagenError that names the path and the reason, and [[noreturn]]
// lets callers use Fail where a return would otherwise be needed.
[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& why) {
  throw DatagenError("source file " + path.string() + ": " + why);
}

}  // namespace

// Checks for a regular file first, so a missing path or a directory fails with its own message and
// not as an open failure. The file is then read in 64 KiB chunks, and the read stops as soon as
// the total passes maxBytes, so at most one chunk beyond the limit is ever held.
std::string ReadPlainFile(const std::filesystem::path& path, size_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) Fail(path, "missing or not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot be opened");
  std::string bytes;
  char buffer[64 * 1024];
  // On the last, partial chunk, read returns false because end of file sets failbit, but gcount
  // still counts the bytes it got, so the second test keeps them. The loop ends on the first read
  // that yields nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    if (bytes.size() > maxBytes) Fail(path, "larger than any source could be");
  }
  // Reaching the end of the file sets eofbit and failbit but not badbit, so only badbit marks a
  // real read error.
  if (in.bad()) Fail(path, "read error");
  return bytes;
}

// maxBytes bounds both the compressed file and the decompressed output. Each pass of the outer
// loop decodes one bzip2 stream with a fresh bz_stream, starting at the first byte the previous
// stream left unread.
std::string ReadBz2File(const std::filesystem::path& path, size_t maxBytes) {
  std::string compressed = ReadPlainFile(path, maxBytes);
  std::string out;
  size_t consumed = 0;
  do {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) Fail(path, "bzip2 cannot start");
    // BZ2_bzDecompressEnd runs on the stream when the pass ends or when Fail throws, so the
    // library's state is released either way.
    auto end = std::unique_ptr<bz_stream, int (*)(bz_stream*)>(&stream, BZ2_bzDecompressEnd);
    stream.next_in = compressed.data() + consumed;
    // avail_in is unsigned; with the default limit of 256 MiB, the unread remainder always fits in
    // it.
    stream.avail_in = static_cast<unsigned>(compressed.size() - consumed);
    int status = BZ_OK;
    char buffer[256 * 1024];
    while (status == BZ_OK) {
      stream.next_out = buffer;
      stream.avail_out = sizeof buffer;
      status = BZ2_bzDecompress(&stream);
      if (status != BZ_OK && status != BZ_STREAM_END) Fail(path, "damaged bzip2 data");
      out.append(buffer, sizeof buffer - stream.avail_out);
      if (out.size() > maxBytes) Fail(path, "decompresses to more than any source could be");
      // BZ_OK with all input used and the output buffer not full means the library still wants
      // input the file does not hold. If the buffer did fill, the loop instead goes on to drain
      // more output.
      if (status == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) {
        Fail(path, "bzip2 data ends early");
      }
    }
    // After BZ_STREAM_END, avail_in counts the bytes past this stream. For example, in a 1000-byte
    // file whose first stream ends at byte 600, avail_in is 400, consumed becomes 600, and a
    // second stream is decoded.
    consumed = compressed.size() - stream.avail_in;
  } while (consumed < compressed.size());
  if (out.empty()) Fail(path, "empty");
  return out;
}

// The last backtick is taken as the closing one, so only semicolons and whitespace may follow it.
// For "module.exports = `abc`;\n" the opening is 18 bytes, close is 21, after is ";\n" and the
// text is "abc".
std::string ReadJsTemplateModule(const std::filesystem::path& path) {
  static constexpr std::string_view kOpening = "module.exports = `";
  std::string source = ReadPlainFile(path);
  if (!source.starts_with(kOpening)) Fail(path, "does not open with module.exports = `");
  size_t close = source.rfind('`');
  // starts_with guarantees at least the opening backtick, so rfind never returns npos. When that
  // opening backtick at offset 17 is the only one, close is below 18 and the file fails.
  if (close < kOpening.size()) Fail(path, "the text is never closed");
  std::string_view after = std::string_view(source).substr(close + 1);
  if (after.find_first_not_of(";\r\n \t") != std::string_view::npos) {
    Fail(path, "something follows the text");
  }
  std::string text = source.substr(kOpening.size(), close - kOpening.size());
  if (text.find('`') != std::string::npos || text.find('\\') != std::string::npos ||
      text.find("${") != std::string::npos) {
    Fail(path, "the text holds escapes or substitutions");
  }
  return text;
}
