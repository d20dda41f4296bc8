/*
 * Converts a window's size, position and full-screen flag to one line of text and back, and
 * chooses where a window opens. What is read back is checked for form and size range here; whether
 * its position still lies on a display is tested only when the opening place is chosen.
 */
#include "engine/sdl/window_place.h"

#include <algorithm>
#include <charconv>

namespace engine::sdl {

namespace {

constexpr int kSmallest = 64, kLargest = 8192;
// A strip this tall along the window's top, at least this wide, must be on one display.
constexpr int kGrabHeight = 32, kGrabWidth = 96;

// Reads an integer (with an optional sign) at the front of `text` and moves past it.
bool TakeInt(std::string_view& text, int& out) {
  const char* end = text.data() + text.size();
  // from_chars takes a minus but rejects a plus, so a leading plus is stepped over first.
  const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, out);
  if (result.ec != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
  return true;
}

}  // namespace

// "540x960+100-20 fullscreen" gives 540 by 960 at x 100, y -20, full screen. The position may be
// left out, but not half of it.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  WindowPlace place;
  constexpr std::string_view kFull = " fullscreen";
  if (text.ends_with(kFull)) {
    place.fullScreen = true;
    text.remove_suffix(kFull.size());
  }
  // TakeInt would accept a sign, which a size must not have.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  if (!TakeInt(text, place.width) || !text.starts_with('x')) return std::nullopt;
  text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  if (!TakeInt(text, place.height)) return std::nullopt;
  if (!text.empty()) {
    int x = 0, y = 0;
    if ((text.front() != '+' && text.front() != '-') || !TakeInt(text, x)) return std::nullopt;
    if (text.empty() || (text.front() != '+' && text.front() != '-') || !TakeInt(text, y)) return std::nullopt;
    if (!text.empty()) return std::nullopt;
    place.position = std::pair{x, y};
  }
  const auto fits = [](int v) { return v >= kSmallest && v <= kLargest; };
  if (!fits(place.width) || !fits(place.height)) return std::nullopt;
  return place;
}

std::string FormatWindowPlace(const WindowPlace& place) {
  std::string text = std::to_string(place.width) + "x" + std::to_string(place.height);
  if (place.position) {
    // The sign doubles as separator, and to_string already writes the minus.
    const auto signedText = [](int v) { return (v < 0 ? "" : "+") + std::to_string(v); };
    text += signedText(place.position->first) + signedText(place.position->second);
  }
  if (place.fullScreen) text += " fullscreen";
  return text;
}

bool Reachable(const WindowPlace& place, const std::vector<Rect>& displays) {
  if (!place.position) return true;
  const auto [x, y] = *place.position;
  for (const Rect& d : displays) {
    // On a display spanning 0 to 1920, a 540 wide window at x 1800 shows 120 pixels and passes; at
    // 1850 it shows 70 and fails.
    const int left = std::max(x, d.x), right = std::min(x + place.width, d.x + d.w);
    const bool topOnDisplay = y >= d.y && y + kGrabHeight <= d.y + d.h;
    if (topOnDisplay && right - left >= std::min(kGrabWidth, place.width)) return true;
  }
  return false;
}

WindowPlace ChooseWindowPlace(std::optional<WindowPlace> stored, std::optional<std::pair<int, int>> askedSize,
                              const std::vector<Rect>& displays, WindowPlace fallback) {
  WindowPlace place = stored.value_or(fallback);
  if (askedSize) {
    place.width = askedSize->first;
    place.height = askedSize->second;
    place.fullScreen = false;
  }
  // Tested after the asked size is in, since the width counts; without a position the window is
  // centred.
  if (!Reachable(place, displays)) place.position.reset();
  return place;
}

}  // namespace engine::sdl
