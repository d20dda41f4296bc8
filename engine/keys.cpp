/*
 * Translates between key names and Key values through one table, searched from the top in both
 * directions, so a row added there serves both. Digit keys also map to a zero-based index.
 */
#include "engine/keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct Named {
  std::string_view name;
  Key key;
};

// The first name of each key is the one SDL reports for it.
constexpr std::array kNames{
    Named{"Escape", Key::Escape},      Named{"AC Back", Key::Back},     Named{"Return", Key::Enter},
    Named{"Keypad Enter", Key::Enter}, Named{"Space", Key::Space},      Named{"Left", Key::Left},
    Named{"Right", Key::Right},        Named{"1", Key::Digit1},         Named{"2", Key::Digit2},
    Named{"3", Key::Digit3},           Named{"4", Key::Digit4},         Named{"F11", Key::FullScreen},
    Named{"Up", Key::Up},              Named{"Down", Key::Down},        Named{"PageUp", Key::PageUp},
    Named{"PageDown", Key::PageDown},  Named{"Home", Key::Home},        Named{"End", Key::End},
};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char holding a non-ASCII byte can
    // have; hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (const Named& n : kNames) {
    // The whole name must match, case aside: "keypad enter" gives Key::Enter, while "Keypad" or ""
    // gives nullopt.
    if (SameLetters(n.name, name)) return n.key;
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) {
  for (const Named& n : kNames) {
    // Row order decides here: Key::Enter has two rows, and the earlier one makes it "Return".
    if (n.key == key) return n.name;
  }
  return {};
}

std::optional<int> DigitIndex(Key key) {
  switch (key) {
    case Key::Digit1: return 0;
    case Key::Digit2: return 1;
    case Key::Digit3: return 2;
    case Key::Digit4: return 3;
    // Digits beyond 4 have no index.
    default: return std::nullopt;
  }
}

}  // namespace engine
