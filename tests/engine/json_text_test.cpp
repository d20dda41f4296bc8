// Every string the dump and the trace write is valid UTF-8 inside a valid JSON string.

#include <gtest/gtest.h>

#include <string>

#include "engine/dump.h"
#include "engine/utf8.h"

namespace engine {
namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD, the replacement character

TEST(JsonText, MalformedUtf8IsReplacedAndControlCharactersEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ayşe Çağrı", "\"Ayşe Çağrı\""},
      {"\xF0\x9F\x83\x8F joker", "\"\xF0\x9F\x83\x8F joker\""},  // four bytes, well formed
      {"a\xFF" "b", "\"a" + kBad + "b\""},                        // a byte that never starts a character
      {"\x80", "\"" + kBad + "\""},                                // a continuation byte alone
      {"cut \xC3", "\"cut " + kBad + "\""},                        // a sequence cut by the end
      {"\xE2\x82x", "\"" + kBad + kBad + "x\""},                   // cut in the middle
      {"\xC0\xAF", "\"" + kBad + kBad + "\""},                     // overlong "/"
      {"\xE0\x80\xAF", "\"" + kBad + kBad + kBad + "\""},          // overlong, three bytes
      {"\xED\xA0\x80", "\"" + kBad + kBad + kBad + "\""},          // a surrogate
      {"\xF4\x90\x80\x80", "\"" + kBad + kBad + kBad + kBad + "\""},  // past U+10FFFF
      {"q\"b\\s\n\r\t\x01\x1F", "\"q\\\"b\\\\s\\n\\r\\t\\u0001\\u001f\""},
      {std::string("nul\0end", 7), "\"nul\\u0000end\""},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(JsonString(text), json) << text;
    EXPECT_EQ(ValidUtf8(JsonString(text)), JsonString(text));
  }
}

}  // namespace
}  // namespace engine
