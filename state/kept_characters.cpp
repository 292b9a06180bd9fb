// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/kept_characters.h"

#include "state/kept_aside.h"
#include "state/state_files.h"

void KeptCharacters::KeepIn(const std::filesystem::path& file) {
  file_ = file;
  // keeping_ is set again even after an earlier failure stopped keeping.
  keeping_ = true;
  loaded_ = false;
}

const CharacterList& KeptCharacters::Characters() {
  if (!loaded_) Reload();
  return characters_;
}

void KeptCharacters::Reload() {
  // Set first, so Characters() does not read again after a failed read.
  loaded_ = true;
  if (!keeping_) return;
  std::error_code error;
  // A missing file, or one whose existence cannot be checked, gives an empty list.
  if (!std::filesystem::exists(file_, error)) {
    characters_.clear();
  } else {
    // The lock keeps two programs from both setting the same damaged file aside.
    const FolderLock lock(file_.parent_path());
    characters_ = ReadFile();
  }
  NotifyChanged();
}

void KeptCharacters::Change(const std::function<bool(CharacterList&)>& change) {
  if (keeping_) {
    const FolderLock lock(file_.parent_path());
    // Without the lock the change is made in memory only: the list is loaded, keeping stops, and
    // the code below applies it.
    if (lock.Error()) {
      Characters();
      StopKeeping(lock.Error());
    } else {
      // Read again under the lock, so changes other programs wrote are kept.
      characters_ = ReadFile();
      loaded_ = true;
      // ReadFile stops keeping when it cannot set an unreadable file aside; the change then falls
      // through to memory.
      if (keeping_) {
        if (change(characters_)) {
          RemoveUnfinishedWrites(file_);
          const std::error_code written =
              WriteFileAtomically(file_, FormatCharacterList(characters_, kind_));
          if (written) StopKeeping(written);
        }
        // Announced even when `change` made nothing, since the new read may hold others' changes.
        NotifyChanged();
        return;
      }
    }
  }
  Characters();
  if (change(characters_)) NotifyChanged();
}

CharacterList KeptCharacters::ReadFile() {
  const FileContent content = ReadFileUpTo(file_, kMaxFileBytes);
  if (!content.exists) return {};
  StateNotice notice{StateNotice::Kind::kKeptAside, file_, {}, std::nullopt, content.error};
  if (!content.error) {
    ParsedList parsed = ParseCharacterList(content.bytes, kind_);
    if (!parsed.problem) return std::move(parsed.characters);
    notice.problem = parsed.problem;
  }
  if (const std::optional<std::filesystem::path> aside = KeepAside(file_)) {
    notice.aside = *aside;
  } else {
    notice.kind = StateNotice::Kind::kCannotKeepAside;
    keeping_ = false;
  }
  Tell(notice);
  return {};
}

void KeptCharacters::StopKeeping(std::error_code error) {
  keeping_ = false;
  Tell({StateNotice::Kind::kCannotWrite, file_, {}, std::nullopt, error});
}

void KeptCharacters::Tell(const StateNotice& notice) {
  if (noticeListener_) noticeListener_(notice);
}
