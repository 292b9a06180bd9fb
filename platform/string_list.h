// StringList: an ordered list of lines, as a list box's items or a loaded list of lines.
#pragma once

#include <string_view>
#include <vector>

#include "platform/memory_stream.h"
#include "platform/text.h"

class StringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Fails with "List index out of bounds (<index>)" outside 0 .. Count() - 1.
  const Text& operator[](int index) const;
  void Add(Text item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }
  const std::vector<Text>& Items() const { return items_; }

  // Replaces the items with the lines of `text`: CR LF, CR and LF each end a line, a NUL byte ends
  // the text, and a line end at the very end adds no empty line.
  void SetText(std::string_view text);
  // The same for the bytes of a stream from its position to its end.
  void LoadFromStream(const MemoryStream& stream) { SetText(stream.Remaining()); }

 private:
  std::vector<Text> items_;
};
