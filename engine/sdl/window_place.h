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

// The smallest the window may be made, 9:16 like the picture: below it the cards' ranks and the
// labels can no longer be told apart.
inline constexpr int kMinimumWidth = 180, kMinimumHeight = 320;
// Room kept for the frame the window manager puts around the window (title bar and borders) when
// a window is fitted into a display; it is not known before the window is shown.
inline constexpr int kFrameAllowanceWidth = 16, kFrameAllowanceHeight = 64;
// A remembered position this far off the origin is no place on any desktop.
inline constexpr int kFarthestPosition = 1 << 20;

// "540x960+120+40", with " fullscreen" after it when it was full screen; the position may be left
// out. nullopt for anything else, for a size outside 64 to 8192, or for a position farther than
// kFarthestPosition from the origin.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const WindowPlace& place);

// Whether enough of the window's top edge (where it is grabbed) lies on one of the displays for
// the person to reach it; a place remembered on a display that is gone is not.
bool Reachable(const WindowPlace& place, const std::vector<Rect>& displays);

// The largest 9:16 size that fits `area` with room for the window's frame, never below the
// minimum size; `width` x `height` itself when it fits already.
std::pair<int, int> FitSize(int width, int height, const Rect& area);

// The place to open at, given the usable area of each display (without panels and docks; the
// first is where a centred window goes): the stored one when it is valid and reachable (its
// position dropped when only that is unreachable), else `fallback`. A size asked for on the
// command line replaces the stored size and opens a plain window; any other size too big for its
// display is shrunk to fit it at 9:16, and a position it would then hang off is moved onto it.
WindowPlace ChooseWindowPlace(std::optional<WindowPlace> stored, std::optional<std::pair<int, int>> askedSize,
                              const std::vector<Rect>& displays, WindowPlace fallback);

}  // namespace engine::sdl
