/*
 * Parses a flat JSON object from one line of text into a map from key to string, number or list of
 * strings. The parser walks the text once with a single cursor, and free lookup functions then
 * read the map by key and expected type. A lookup gives an empty value or -1 when the key is
 * missing or holds another type, so callers need no presence test.
 */
#pragma once
// Reads the flat JSON objects of the trace: strings, numbers and arrays of strings.

#include <cctype>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace e2e {

using JsonValue = std::variant<std::string, double, std::vector<std::string>>;
using JsonObject = std::map<std::string, JsonValue>;

class JsonLine {
 public:
  explicit JsonLine(const std::string& text) : s_(text) {}
  // Stops at the closing brace and ignores what follows it. Members land in out as they are read,
  // so a false result can leave some behind, and a repeated key keeps its last value.
  bool Parse(JsonObject& out) {
    Skip();
    if (!Eat('{')) return false;
    Skip();
    if (Eat('}')) return true;
    for (;;) {
      std::string key;
      if (!String(key)) return false;
      Skip();
      if (!Eat(':')) return false;
      Skip();
      JsonValue value;
      if (Peek() == '"') {
        std::string v;
        if (!String(v)) return false;
        value = v;
      } else if (Peek() == '[') {
        std::vector<std::string> list;
        ++i_;
        Skip();
        if (!Eat(']')) {
          for (;;) {
            std::string v;
            Skip();
            if (!String(v)) return false;
            list.push_back(v);
            Skip();
            if (Eat(']')) break;
            if (!Eat(',')) return false;
          }
        }
        value = list;
      } else {
        std::size_t used = 0;
        try {
          // stod reports in used how many characters it took, which puts the cursor just after the
          // number. On true, null or a nested object it throws, and the line is refused.
          value = std::stod(s_.substr(i_), &used);
        } catch (...) {
          return false;
        }
        i_ += used;
      }
      out[key] = value;
      Skip();
      if (Eat('}')) return true;
      if (!Eat(',')) return false;
      Skip();
    }
  }

 private:
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  void Skip() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size() && s_[i_] != '"') {
      // The backslash is dropped and the next character kept as it is, so an escaped quote does
      // not end the string, and an escaped n gives the letter n.
      if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
      out += s_[i_++];
    }
    return Eat('"');
  }
  // Only a reference: the text must outlive the parser, and a temporary string lasts just for the
  // full expression that calls Parse.
  const std::string& s_;
  std::size_t i_ = 0;
};

inline const std::string& Str(const JsonObject& o, const std::string& key) {
  // Static, so the returned reference stays valid after the call.
  static const std::string kEmpty;
  auto it = o.find(key);
  return it != o.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : kEmpty;
}
inline double Num(const JsonObject& o, const std::string& key) {
  auto it = o.find(key);
  return it != o.end() && std::holds_alternative<double>(it->second) ? std::get<double>(it->second) : -1;
}
inline std::vector<std::string> List(const JsonObject& o, const std::string& key) {
  auto it = o.find(key);
  return it != o.end() && std::holds_alternative<std::vector<std::string>>(it->second)
             ? std::get<std::vector<std::string>>(it->second)
             : std::vector<std::string>{};
}

}  // namespace e2e
