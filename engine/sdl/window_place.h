#pragma once
// Where the window was when it was last closed: its size and place as a plain window, and whether
// it was full screen. It is kept in the preference store under a key of its own, in one value, so
// that a run ended at any moment leaves either the old place or the new one, never half of each.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

inline constexpr std::string_view kWindowPlaceKey = "Window Geometry";

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

struct WindowPlace {
  int width = 540;
  int height = 960;
  std::optional<std::pair<int, int>> position;  // none: let the window manager centre it
  bool fullScreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// "540x960+120+40", with " fullscreen" after it when it was full screen; the position may be left
// out. nullopt for anything else, or for a size outside 64 to 8192.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const WindowPlace& place);

// Whether enough of the window's top edge (where it is grabbed) lies on one of the displays for
// the person to reach it; a place remembered on a display that is gone is not.
bool Reachable(const WindowPlace& place, const std::vector<Rect>& displays);

// The place to open at: the stored one when it is valid and reachable (its position dropped when
// only that is unreachable); a size asked for on the command line replaces the stored size and
// opens a plain window.
WindowPlace ChooseWindowPlace(std::optional<WindowPlace> stored, std::optional<std::pair<int, int>> askedSize,
                              const std::vector<Rect>& displays, WindowPlace fallback);

}  // namespace engine::sdl
