// The document built through the parser's event interface, so that every
// fault of the text is reported with its place and none escapes as an
// exception.
#include "structure/JsonDocument.h"

#include <vector>

#include "structure/ShownText.h"

namespace structure {

namespace {

using nlohmann::json;

// Line and column, from 1, of the byte at offset in text.
std::string Place(const std::string& text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

// The parser's description without its own prefix and place, and with what
// it read last escaped and cut: an unclosed string can run to the end of a
// file of many megabytes.
std::string Description(const std::string& what) {
  const std::size_t colon = what.find(": ");
  std::string description = colon == std::string::npos ? what : what.substr(colon + 2);
  const std::string lastRead = "; last read: '";
  const std::size_t start = description.find(lastRead);
  if (start == std::string::npos) return description;
  const std::size_t from = start + lastRead.size();
  const std::size_t end = description.rfind('\'');
  if (end == std::string::npos || end < from) return description;
  return description.substr(0, from) + Escaped(description.substr(from, end - from)) +
         description.substr(end);
}

// The parser's events, building the document as the parser's own builder
// does, with the path of the value being built kept alongside.
class Builder {
 public:
  Builder(const std::string& text, const std::string& source) : _text(text), _source(source) {}

  const std::string& Error() const { return _error; }
  json& Document() { return _document; }

  bool null() { return Add(json(nullptr)); }
  bool boolean(bool value) { return Add(json(value)); }
  bool number_integer(json::number_integer_t value) { return Add(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Add(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t& /*text*/) {
    return Add(json(value));
  }
  bool string(json::string_t& value) { return Add(json(std::move(value))); }
  bool binary(json::binary_t& value) { return Add(json(std::move(value))); }

  bool start_object(std::size_t /*size*/) { return Begin(json::object()); }
  bool start_array(std::size_t /*size*/) { return Begin(json::array()); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }

  bool key(json::string_t& name) {
    json& object = *_open.back().value;
    if (object.contains(name)) {
      _error = _source + ": " + Path(name) + ": a second member named " + Quoted(name) +
               " in one object";
      return false;
    }
    _open.back().key = name;
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& failure) {
    // position counts the bytes read. A syntax error is at the last of
    // them; a number out of range ends there and is shown from its start.
    constexpr int kNumberOutOfRange = 406;
    if (failure.id == kNumberOutOfRange) {
      const std::size_t start = position >= token.size() ? position - token.size() : 0;
      _error = _source + ":" + Place(_text, start) + ": the number " + Escaped(token) +
               " is outside the range of a double";
    } else {
      _error = _source + ":" + Place(_text, position > 0 ? position - 1 : 0) + ": " +
               Description(failure.what());
    }
    return false;
  }

 private:
  struct Container {
    json* value;
    std::string key;  // an object's member being read
  };

  bool Add(json&& value) {
    if (_open.empty()) {
      _document = std::move(value);
      return true;
    }
    Container& parent = _open.back();
    if (parent.value->is_array())
      parent.value->push_back(std::move(value));
    else
      (*parent.value)[parent.key] = std::move(value);
    return true;
  }

  // Containers are added empty and filled in place: a pointer into the
  // document stays valid while its parent only grows after it is closed.
  bool Begin(json&& container) {
    json* added = nullptr;
    if (_open.empty()) {
      _document = std::move(container);
      added = &_document;
    } else {
      Container& parent = _open.back();
      if (parent.value->is_array()) {
        parent.value->push_back(std::move(container));
        added = &parent.value->back();
      } else {
        added = &((*parent.value)[parent.key] = std::move(container));
      }
    }
    _open.push_back({added, std::string()});
    return true;
  }

  bool End() {
    _open.pop_back();
    return true;
  }

  // The JSON path of the member named last in the deepest open object.
  std::string Path(const std::string& last) const {
    std::string path;
    for (std::size_t i = 0; i < _open.size(); ++i) {
      const json& value = *_open[i].value;
      const bool deepest = i + 1 == _open.size();
      if (value.is_array()) {
        if (!deepest) path += "[" + std::to_string(value.size() - 1) + "]";
        continue;
      }
      path += (path.empty() ? "" : ".") + Escaped(deepest ? last : _open[i].key);
    }
    if (path.empty()) return "top level";
    // Only text that is no structure nests deeply; its path is shown cut.
    constexpr std::size_t kHead = 100;
    constexpr std::size_t kTail = 200;
    if (path.size() <= kHead + kTail) return path;
    // Cut between the steps of the path.
    std::size_t head = path.find_last_of("[.", kHead);
    if (head == std::string::npos || head == 0) head = kHead;
    std::size_t tail = path.find_first_of("[.", path.size() - kTail);
    if (tail == std::string::npos) tail = path.size() - kTail;
    return path.substr(0, head) + "..." + path.substr(tail);
  }

  const std::string& _text;
  const std::string& _source;
  json _document;
  std::vector<Container> _open;
  std::string _error;
};

}  // namespace

bool ParseJsonDocument(const std::string& text, const std::string& source, json& document,
                       std::string& error) {
  Builder builder(text, source);
  if (!json::sax_parse(text, &builder)) {
    error = builder.Error();
    return false;
  }
  document = std::move(builder.Document());
  return true;
}

}  // namespace structure
