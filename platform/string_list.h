// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StringList: an ordered list of lines, as a list box's items or a loaded list of lines.
#pragma once

#include <string_view>
#include <vector>

#include "platform/memory_stream.h"
#include "platform/text.h"

// The items are kept back to back in one text, so that a search runs through all of them at once
// as fast as through a plain buffer, in their order.
class StringList {
 public:
  int Count() const { return static_cast<int>(ends_.size()); }
  // Fails with "List index out of bounds (<index>)" outside 0 .. Count() - 1. The view is valid
  // until the list changes.
  std::string_view operator[](int index) const;
  void Add(std::string_view item);
  void Clear();
  // A copy of the items.
  std::vector<Text> Items() const;

  // The index of the first item from `first` on that contains `sought`, or Count() if none does.
  int FirstContaining(std::string_view sought, int first) const;

  // Replaces the items with the lines of `text`: CR LF, CR and LF each end a line, a NUL byte ends
  // the text, and a line end at the very end adds no empty line.
  void SetText(std::string_view text);
  // The same for the bytes of a stream from its position to its end.
  void LoadFromStream(const MemoryStream& stream) { SetText(stream.Remaining()); }

 private:
  size_t Begin(int index) const { return index == 0 ? 0 : ends_[index - 1] + 1; }

  // Each item followed by a line feed, which only keeps the items apart for a reader's eye: an
  // item may hold line feeds too (Add), so a search never relies on it.
  Text bytes_;
  // Where each item ends in bytes_.
  std::vector<size_t> ends_;
};
