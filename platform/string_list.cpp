#include "platform/string_list.h"

#include "platform/platform_error.h"

const Text& StringList::operator[](int index) const {
  if (index < 0 || index >= Count()) throw PlatformError::ListIndexOutOfBounds(index);
  return items_[index];
}

void StringList::SetText(std::string_view text) {
  items_.clear();
  text = text.substr(0, text.find('\0'));
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    items_.emplace_back(text.substr(i, end - i));
    if (end == text.size()) break;
    i = end + 1;
    if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}
