#pragma once
// Text measured in characters (code points), not bytes: "Çağ" is three characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits UTF-8 into characters; a malformed byte becomes the replacement character U+FFFD.
std::vector<std::string> SplitCharacters(std::string_view utf8);
std::size_t CountCharacters(std::string_view utf8);
// C0 and C1 control characters and DEL.
bool IsControlCharacter(std::string_view character);
void DropLastCharacter(std::string& utf8);
// Leading and trailing white space removed.
std::string_view Trim(std::string_view text);

}  // namespace engine
