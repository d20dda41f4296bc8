/*
 * Maps an SDL key event to the game's Key from its symbol, Alt state and repeat flag alone,
 * keeping no state between calls. Press and release are not told apart here, so that choice is the
 * caller's.
 */
#include "engine/sdl/window_keys.h"

namespace engine::sdl {

std::optional<Key> KeyFromEvent(const SDL_KeyboardEvent& event) {
  const SDL_Keycode sym = event.keysym.sym;
  const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  // Must come before the switch, which sees only the symbol and would make Alt+Enter a plain
  // Enter. Holding the chord yields one FullScreen, not a toggle per repeat.
  if (enter && alt) return event.repeat ? std::nullopt : std::optional(Key::FullScreen);
  std::optional<Key> key;
  switch (sym) {
    case SDLK_ESCAPE: key = Key::Escape; break;
    case SDLK_AC_BACK: key = Key::Back; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Enter; break;
    case SDLK_SPACE: key = Key::Space; break;
    case SDLK_LEFT: key = Key::Left; break;
    case SDLK_RIGHT: key = Key::Right; break;
    case SDLK_1:
    case SDLK_KP_1: key = Key::Digit1; break;
    case SDLK_2:
    case SDLK_KP_2: key = Key::Digit2; break;
    case SDLK_3:
    case SDLK_KP_3: key = Key::Digit3; break;
    case SDLK_4:
    case SDLK_KP_4: key = Key::Digit4; break;
    case SDLK_F11: key = Key::FullScreen; break;
    case SDLK_UP: key = Key::Up; break;
    case SDLK_DOWN: key = Key::Down; break;
    case SDLK_PAGEUP: key = Key::PageUp; break;
    case SDLK_PAGEDOWN: key = Key::PageDown; break;
    case SDLK_HOME: key = Key::Home; break;
    case SDLK_END: key = Key::End; break;
    // Leaving here means `key` is always set below the switch.
    default: return std::nullopt;
  }
  // A held key repeats; only the focus and a list may walk on with it, everything else acts once a press.
  const bool walks = key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down ||
                     key == Key::PageUp || key == Key::PageDown;
  // Holding Down yields Down again on each repeat, while a held F11, Home or End yields its key
  // once, then nullopt.
  if (event.repeat && !walks) return std::nullopt;
  return key;
}

}  // namespace engine::sdl
