#pragma once
// Text measured in characters (code points), not bytes: "Çağ" is three characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `text` with every byte sequence that is not well-formed UTF-8 (a stray continuation byte, a cut
// or overlong sequence, a surrogate, a code point past U+10FFFF) replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The length in bytes of the well-formed character at the start of `text`; 0 when the text is empty
// or starts with a byte that begins no well-formed character.
std::size_t WellFormedLength(std::string_view text);
// Splits UTF-8 into characters; each byte of an ill-formed sequence becomes U+FFFD.
std::vector<std::string> SplitCharacters(std::string_view utf8);
std::size_t CountCharacters(std::string_view utf8);
// C0 and C1 control characters and DEL.
bool IsControlCharacter(std::string_view character);
void DropLastCharacter(std::string& utf8);
// Leading and trailing white space removed.
std::string_view Trim(std::string_view text);

}  // namespace engine
