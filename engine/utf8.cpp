#include "engine/utf8.h"

namespace engine {

namespace {
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}
}  // namespace

std::vector<std::string> SplitCharacters(std::string_view utf8) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(utf8[i]));
    bool valid = n > 0 && i + n <= utf8.size();
    for (std::size_t k = 1; valid && k < n; ++k) {
      valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    }
    if (valid) {
      out.emplace_back(utf8.substr(i, n));
      i += n;
    } else {
      out.emplace_back("\xEF\xBF\xBD");
      ++i;
    }
  }
  return out;
}

std::size_t CountCharacters(std::string_view utf8) { return SplitCharacters(utf8).size(); }

bool IsControlCharacter(std::string_view ch) {
  if (ch.size() == 1) {
    const auto c = static_cast<unsigned char>(ch[0]);
    return c < 0x20 || c == 0x7F;
  }
  // U+0080..U+009F are encoded as C2 80 .. C2 9F.
  return ch.size() == 2 && static_cast<unsigned char>(ch[0]) == 0xC2 &&
         static_cast<unsigned char>(ch[1]) <= 0x9F;
}

void DropLastCharacter(std::string& utf8) {
  if (utf8.empty()) return;
  std::size_t i = utf8.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) --i;
  utf8.erase(i);
}

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace engine
