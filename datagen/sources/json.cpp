#include "datagen/sources/json.h"

#include <charconv>

#include "datagen/datagen_error.h"
#include "platform/utf8.h"

namespace {

constexpr int kMaxDepth = 64;

class JsonParser {
 public:
  JsonParser(std::string_view text, const std::string& fileName)
      : text_(text), fileName_(fileName) {}

  JsonValue Document() {
    JsonValue value = Value(0);
    SkipBlanks();
    if (position_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw DatagenError(fileName_ + " at byte " + std::to_string(position_) + ": " + why);
  }

  void SkipBlanks() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                        text_[position_] == '\n' || text_[position_] == '\r')) {
      ++position_;
    }
  }

  char Peek() {
    SkipBlanks();
    if (position_ == text_.size()) Fail("the text ends inside a value");
    return text_[position_];
  }

  void Expect(char wanted) {
    if (Peek() != wanted) Fail(std::string("'") + wanted + "' expected");
    ++position_;
  }

  bool TakeWord(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  JsonValue Value(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    JsonValue value;
    const char first = Peek();
    if (first == '{') {
      value.kind = JsonValue::Kind::kObject;
      ++position_;
      if (TakeEmpty('}')) return value;
      do {
        if (Peek() != '"') Fail("a member name expected");
        std::string name = String();
        Expect(':');
        value.members.emplace_back(std::move(name), Value(depth + 1));
      } while (TakeSeparator('}'));
    } else if (first == '[') {
      value.kind = JsonValue::Kind::kArray;
      ++position_;
      if (TakeEmpty(']')) return value;
      do {
        value.items.push_back(Value(depth + 1));
      } while (TakeSeparator(']'));
    } else if (first == '"') {
      value.kind = JsonValue::Kind::kString;
      value.text = String();
    } else if (TakeWord("true")) {
      value.kind = JsonValue::Kind::kBoolean;
      value.boolean = true;
    } else if (TakeWord("false")) {
      value.kind = JsonValue::Kind::kBoolean;
    } else if (TakeWord("null")) {
      value.kind = JsonValue::Kind::kNull;
    } else {
      value.kind = JsonValue::Kind::kNumber;
      value.number = Number();
    }
    return value;
  }

  // Right after the opening bracket: true, the bracket taken, when the closing one follows.
  bool TakeEmpty(char closing) {
    if (Peek() != closing) return false;
    ++position_;
    return true;
  }

  // After an item: true at a comma, false at the closing bracket.
  bool TakeSeparator(char closing) {
    const char next = Peek();
    if (next != ',' && next != closing) Fail(std::string("',' or '") + closing + "' expected");
    ++position_;
    return next == ',';
  }

  double Number() {
    const size_t start = position_;
    if (position_ < text_.size() && text_[position_] == '-') ++position_;
    if (position_ == text_.size() || text_[position_] < '0' || text_[position_] > '9') {
      Fail("a value expected");
    }
    while (position_ < text_.size() &&
           std::string_view("0123456789.eE+-").find(text_[position_]) != std::string_view::npos) {
      ++position_;
    }
    double number = 0;
    auto [end, error] = std::from_chars(text_.data() + start, text_.data() + position_, number);
    if (error != std::errc() || end != text_.data() + position_) Fail("not a number");
    return number;
  }

  unsigned Hex4() {
    if (text_.size() - position_ < 4) Fail("a \\u escape is cut short");
    unsigned value = 0;
    auto [end, error] =
        std::from_chars(text_.data() + position_, text_.data() + position_ + 4, value, 16);
    if (error != std::errc() || end != text_.data() + position_ + 4) Fail("a bad \\u escape");
    position_ += 4;
    return value;
  }

  std::string String() {
    ++position_;  // the opening quote
    std::string out;
    while (true) {
      if (position_ == text_.size()) Fail("a string is never closed");
      const char c = text_[position_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (position_ == text_.size()) Fail("a string is never closed");
      const char escaped = text_[position_++];
      const std::string_view plain = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      if (size_t k = plain.find(escaped); k != std::string_view::npos) {
        out += meant[k];
      } else if (escaped == 'u') {
        char32_t codePoint = Hex4();
        if (codePoint >= 0xD800 && codePoint < 0xDC00 && TakeWord("\\u")) {
          const unsigned low = Hex4();
          if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate");
          codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) Fail("a lone surrogate");
        out += EncodeUtf8(codePoint);
      } else {
        Fail("an unknown escape");
      }
    }
  }

  std::string_view text_;
  const std::string& fileName_;
  size_t position_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Member(std::string_view name) const {
  for (const auto& [memberName, value] : members) {
    if (memberName == name) return &value;
  }
  return nullptr;
}

JsonValue ParseJson(std::string_view text, const std::string& fileName) {
  return JsonParser(text, fileName).Document();
}
