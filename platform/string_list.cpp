// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/string_list.h"

#include <string.h>

#include <algorithm>

#include "platform/platform_error.h"

std::string_view StringList::operator[](int index) const {
  if (index < 0 || index >= Count()) throw PlatformError::ListIndexOutOfBounds(index);
  return std::string_view(bytes_).substr(Begin(index), ends_[index] - Begin(index));
}

void StringList::Add(std::string_view item) {
  bytes_.append(item);
  ends_.push_back(bytes_.size());
  bytes_.push_back('\n');
}

void StringList::Clear() {
  bytes_.clear();
  ends_.clear();
}

std::vector<Text> StringList::Items() const {
  std::vector<Text> items;
  items.reserve(ends_.size());
  for (int i = 0; i < Count(); ++i) items.emplace_back((*this)[i]);
  return items;
}

// One memmem from the first item on; a hit that does not lie within one item is passed over.
int StringList::FirstContaining(std::string_view sought, int first) const {
  first = std::max(first, 0);
  if (first >= Count()) return Count();
  size_t from = Begin(first);
  for (;;) {
    const void* hit =
        memmem(bytes_.data() + from, bytes_.size() - from, sought.data(), sought.size());
    if (!hit) return Count();
    const size_t at = static_cast<const char*>(hit) - bytes_.data();
    // The item whose end is the first at or after the hit holds its start.
    const auto end = std::lower_bound(ends_.begin() + first, ends_.end(), at);
    if (end == ends_.end()) return Count();
    if (at + sought.size() <= *end) return static_cast<int>(end - ends_.begin());
    from = at + 1;
  }
}

void StringList::SetText(std::string_view text) {
  Clear();
  text = text.substr(0, text.find('\0'));
  bytes_.reserve(text.size() + 1);
  // A plain loop finds the line ends: find_first_of would call memchr for every byte.
  auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = std::find_if(text.begin() + i, text.end(), isLineEnd) - text.begin();
    Add(text.substr(i, end - i));
    if (end == text.size()) break;
    i = end + 1;
    if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}
