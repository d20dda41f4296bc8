#pragma once
// The keys the game answers, named as SDL names them, so that a script line `key Escape` and a
// real key press take the same way in.

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  Escape, Back, Enter, Space, Left, Right, Digit1, Digit2, Digit3, Digit4, FullScreen,
  Up, Down, PageUp, PageDown, Home, End,
};

// "Escape", "AC Back", "Return" (or "Keypad Enter"), "Space", "Left", "Right", "1" to "4", "F11",
// "Up", "Down", "PageUp", "PageDown", "Home", "End";
// case does not matter. nullopt for any other name.
std::optional<Key> KeyFromName(std::string_view name);
// SDL's name of the key ("Return" for Enter).
std::string_view KeyName(Key key);

// 0 to 3 for the digits 1 to 4, else nullopt.
std::optional<int> DigitIndex(Key key);

}  // namespace engine
