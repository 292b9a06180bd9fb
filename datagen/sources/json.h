// A small JSON reader for the data files of npm packages: the whole grammar, values held as a
// tree. Nesting deeper than any data file needs is refused, so damaged input cannot exhaust the
// stack.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct JsonValue {
  enum class Kind { kNull, kBoolean, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's UTF-8
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in the order written

  // The member of that name, or null when there is none (or this is no object).
  const JsonValue* Member(std::string_view name) const;
};

// Fails with DatagenError naming the file and the byte offset where the text stops being JSON.
JsonValue ParseJson(std::string_view text, const std::string& fileName);
