/*
 * Walks UTF-8 text from the front, one code point at a time. WellFormedLength judges only the
 * start of a view; ValidUtf8 and SplitCharacters call it in a loop, keeping the bytes it accepts
 * or writing U+FFFD when it returns 0, so both cut text at the same places.
 */
#include "engine/utf8.h"

namespace engine {

// The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
std::size_t WellFormedLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test must come first: it keeps byte(1) and the loop below inside the view.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = WellFormedLength(text);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // Dropping a single byte lets a good character after a cut sequence survive: E2 82 41 gives
      // two U+FFFD, then "A".
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return out;
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
  std::vector<std::string> out;
  while (!utf8.empty()) {
    const std::size_t length = WellFormedLength(utf8);
    if (length == 0) {
      out.emplace_back("\xEF\xBF\xBD");
      utf8.remove_prefix(1);
    } else {
      out.emplace_back(utf8.substr(0, length));
      utf8.remove_prefix(length);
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
  // Backs up over continuation bytes to the lead: in 61 C3 A9, i goes from 2 to 1 and 61 remains.
  std::size_t i = utf8.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) --i;
  utf8.erase(i);
}

// The result points into the caller's buffer, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace engine
