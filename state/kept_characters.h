// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KeptCharacters: a list of characters the program keeps for its user in a file of the user's
// own, the favourites or the characters looked up. The file is read when the list is first asked
// for. Every change is made on the list as the file holds it at that moment, read again under the
// folder's lock, and written at once, so that two programs keeping the same list lose none of each
// other's changes, and a program killed at any moment loses at most the change it was making.
//
// A file that cannot be read as the list is never written over: it is kept aside and the list
// starts empty. When it cannot even be moved, or its folder cannot be written, the user is told
// once and the list lives only as long as the program.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "platform/controls.h"
#include "state/character_list_file.h"
#include "state/character_lists.h"

// What the user must be told about a list's file.
struct StateNotice {
  enum class Kind {
    kKeptAside,        // the file could not be read; it is now under the name `aside`
    kCannotKeepAside,  // the file could not be read, nor renamed; it is left as it is
    kCannotWrite,      // the file or its folder cannot be written
  };
  Kind kind;
  std::filesystem::path file;
  std::filesystem::path aside;
  // Why the file could not be read: what is wrong in it, or else the system's error.
  std::optional<ListFileProblem> problem;
  std::error_code error;
};

class KeptCharacters : public Control {
 public:
  // A state file holds at most this much; a larger one is not read.
  static constexpr size_t kMaxFileBytes = 4 << 20;

  explicit KeptCharacters(ListKind kind) : kind_(kind) {}
  KeptCharacters(const KeptCharacters&) = delete;
  KeptCharacters& operator=(const KeptCharacters&) = delete;

  ListKind Kind() const { return kind_; }
  // Keeps the list in `file` from now on, read when next asked for. Without a file the list
  // lives only as long as the program.
  void KeepIn(const std::filesystem::path& file);
  const std::filesystem::path& File() const { return file_; }
  // False once the list lives only in the program.
  bool Keeping() const { return keeping_; }

  // The list, read from its file when first asked for.
  const CharacterList& Characters();
  // Reads the file again, for what other programs changed in it.
  void Reload();
  // Applies `change`, which tells whether it changed the list, and writes the list at once.
  void Change(const std::function<bool(CharacterList&)>& change);

  void SetNoticeListener(std::function<void(const StateNotice&)> listener) {
    noticeListener_ = std::move(listener);
  }

 private:
  // The list as the file holds it, with the folder locked.
  CharacterList ReadFile();
  void StopKeeping(std::error_code error);
  void Tell(const StateNotice& notice);

  const ListKind kind_;
  std::filesystem::path file_;
  bool keeping_ = false;
  bool loaded_ = false;
  CharacterList characters_;
  std::function<void(const StateNotice&)> noticeListener_;
};
