// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the kept characters (the favourites, or the characters looked up, as the build
// chooses) made of the input: it is read as a whole list or kept aside just as it was, never
// written over; and what is read writes back to the same list.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fuzz_support.h"
#include "state/kept_characters.h"

namespace {

constexpr ListKind kKind = ListKind::VESKORA_FUZZ_LIST;

std::string Content(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  const std::string_view bytes = AsText(data, size);
  const ParsedList parsed = ParseCharacterList(bytes, kKind);
  if (parsed.problem) {
    Check(parsed.characters.empty());
  } else {
    for (const KeptCharacter& entry : parsed.characters)
      Check(CanKeep(entry.character));
    const ParsedList again =
        ParseCharacterList(FormatCharacterList(parsed.characters, kKind), kKind);
    Check(!again.problem && again.characters == parsed.characters);
  }

  const std::filesystem::path file = WriteInputFile("list.txt", bytes);
  KeptCharacters list(kKind);
  list.KeepIn(file);
  std::vector<StateNotice> notices;
  list.SetNoticeListener([&](const StateNotice& notice) { notices.push_back(notice); });
  const CharacterList read = list.Characters();
  if (parsed.problem) {
    Check(notices.size() == 1 && notices[0].kind == StateNotice::Kind::kKeptAside);
    Check(read.empty() && !std::filesystem::exists(file));
    Check(Content(notices[0].aside) == bytes);
    std::filesystem::remove(notices[0].aside);
  } else {
    Check(notices.empty() && read == parsed.characters);
    Check(Content(file) == bytes);
  }
  return 0;
}
