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

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  WindowPlace place;
  constexpr std::string_view kFull = " fullscreen";
  if (text.ends_with(kFull)) {
    place.fullScreen = true;
    text.remove_suffix(kFull.size());
  }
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
  const auto near = [](int v) { return v >= -kFarthestPosition && v <= kFarthestPosition; };
  if (place.position && (!near(place.position->first) || !near(place.position->second))) return std::nullopt;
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
  // In 64 bits: a place read from elsewhere may lie anywhere an int reaches.
  const long long x = place.position->first, y = place.position->second, width = place.width;
  for (const Rect& d : displays) {
    const long long left = std::max<long long>(x, d.x), right = std::min<long long>(x + width, 0LL + d.x + d.w);
    const bool topOnDisplay = y >= d.y && y + kGrabHeight <= 0LL + d.y + d.h;
    if (topOnDisplay && right - left >= std::min<long long>(kGrabWidth, width)) return true;
  }
  return false;
}

std::pair<int, int> FitSize(int width, int height, const Rect& area) {
  const long long roomW = std::max(0LL, 0LL + area.w - kFrameAllowanceWidth);
  const long long roomH = std::max(0LL, 0LL + area.h - kFrameAllowanceHeight);
  if (width <= roomW && height <= roomH) return {width, height};
  // The tallest 9:16 window in the room: limited by its height, or by its width when it is narrow.
  long long h = std::min(roomH, roomW * 16 / 9);
  h = std::max<long long>(h, kMinimumHeight);
  const long long w = std::max<long long>(h * 9 / 16, kMinimumWidth);
  return {static_cast<int>(w), static_cast<int>(h)};
}

namespace {

// The display a place opens on: the one its top edge is reached on, else the first.
const Rect* DisplayOf(const WindowPlace& place, const std::vector<Rect>& displays) {
  if (displays.empty()) return nullptr;
  if (place.position) {
    for (const Rect& d : displays) {
      if (Reachable(place, {d})) return &d;
    }
  }
  return &displays.front();
}

// Moves a window of the place's size onto `area` as far as it hangs off it (its frame included).
std::pair<int, int> MovedOnto(std::pair<int, int> position, int width, int height, const Rect& area) {
  const auto clampInto = [](long long v, long long low, long long high) { return std::max(low, std::min(v, high)); };
  const long long x = clampInto(position.first, area.x, 0LL + area.x + area.w - width - kFrameAllowanceWidth);
  const long long y = clampInto(position.second, area.y, 0LL + area.y + area.h - height - kFrameAllowanceHeight);
  return {static_cast<int>(std::max<long long>(x, area.x)), static_cast<int>(std::max<long long>(y, area.y))};
}

}  // namespace

WindowPlace ChooseWindowPlace(std::optional<WindowPlace> stored, std::optional<std::pair<int, int>> askedSize,
                              const std::vector<Rect>& displays, WindowPlace fallback) {
  WindowPlace place = stored.value_or(fallback);
  if (askedSize) {
    place.width = askedSize->first;
    place.height = askedSize->second;
    place.fullScreen = false;
  }
  if (!Reachable(place, displays)) place.position.reset();
  if (askedSize) return place;
  if (const Rect* display = DisplayOf(place, displays)) {
    const auto [width, height] = FitSize(place.width, place.height, *display);
    if (width != place.width || height != place.height) {
      place.width = width;
      place.height = height;
      if (place.position) place.position = MovedOnto(*place.position, width, height, *display);
    }
  }
  return place;
}

}  // namespace engine::sdl
