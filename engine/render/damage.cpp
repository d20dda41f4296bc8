/*
 * Compares two frames' quad lists and turns the differences into screen rectangles. The common
 * start and end are cut off first, the middle is matched in order, and each quad left unmatched in
 * either list adds its box to a list that merges as it grows. The remaining functions test a quad
 * against one such rectangle, to find which quads matter to it and where drawing can begin.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// Changed boxes covering more than this share of the screen are drawn as one whole screen.
constexpr double kMostOfTheScreen = 0.7;

// Strict comparisons: boxes that only share an edge do not overlap.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

double Size(const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

// Marks in `keptBefore` / `keptAfter` the quads of the longest common run, in order (both lists
// are a frame's worth: a table of a few thousand cells).
void MatchInOrder(const std::vector<Quad>& before, const std::vector<Quad>& after, std::size_t from,
                  std::size_t beforeEnd, std::size_t afterEnd, std::vector<bool>& keptBefore,
                  std::vector<bool>& keptAfter) {
  const std::size_t n = beforeEnd - from, m = afterEnd - from;
  // Cell (i, j) holds the longest match between the lists from i and from j onward. The extra row
  // and column stay 0, so the last quads need no special case.
  std::vector<std::uint16_t> length((n + 1) * (m + 1), 0);
  const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
  // Filled from the end, because each cell needs its neighbours at i + 1 and j + 1.
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      length[at(i, j)] = SamePixels(before[from + i], after[from + j])
                             ? static_cast<std::uint16_t>(length[at(i + 1, j + 1)] + 1)
                             : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
    }
  }
  // Walks forward, skipping a quad on the side where the longer match remains; on a tie the older
  // frame's quad is skipped.
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (SamePixels(before[from + i], after[from + j])) {
      keptBefore[from + i] = keptAfter[from + j] = true;
      ++i;
      ++j;
    } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
      ++i;
    } else {
      ++j;
    }
  }
}

SDL_Rect Area(const Quad& quad, float margin) {
  const SDL_FRect box = DrawnBounds(quad);
  // Rounded outward, so a partly covered pixel counts: 10.4 to 20.2 becomes 10 to 21. A box wholly
  // off the screen ends up with zero width or height.
  const int left = std::max(0, static_cast<int>(std::floor(box.x - margin)));
  const int top = std::max(0, static_cast<int>(std::floor(box.y - margin)));
  const int right = std::min(kScreenWidth, static_cast<int>(std::ceil(box.x + box.w + margin)));
  const int bottom = std::min(kScreenHeight, static_cast<int>(std::ceil(box.y + box.h + margin)));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

std::vector<SDL_Rect> ChangedAreas(const std::vector<Quad>& before, const std::vector<Quad>& after, float margin) {
  const std::size_t start = CommonStart(before, after);
  std::size_t beforeEnd = before.size(), afterEnd = after.size();
  // Trimming equal ends keeps the table small, as its size is the product of both middles.
  // Stopping at `start` keeps a quad from being matched twice.
  while (beforeEnd > start && afterEnd > start && SamePixels(before[beforeEnd - 1], after[afterEnd - 1])) {
    --beforeEnd;
    --afterEnd;
  }
  std::vector<bool> keptBefore(before.size(), true), keptAfter(after.size(), true);
  std::fill(keptBefore.begin() + static_cast<std::ptrdiff_t>(start), keptBefore.begin() + static_cast<std::ptrdiff_t>(beforeEnd), false);
  std::fill(keptAfter.begin() + static_cast<std::ptrdiff_t>(start), keptAfter.begin() + static_cast<std::ptrdiff_t>(afterEnd), false);
  MatchInOrder(before, after, start, beforeEnd, afterEnd, keptBefore, keptAfter);

  std::vector<SDL_Rect> areas;
  const auto add = [&](const Quad& quad) {
    SDL_Rect area = Area(quad, margin);
    if (area.w <= 0 || area.h <= 0) return;
    // Merged with what it overlaps where the box around both is no bigger than the two apart
    // (else the overlap is drawn twice, which costs less), again until nothing merges.
    for (bool merged = true; merged;) {
      merged = false;
      for (auto it = areas.begin(); it != areas.end(); ++it) {
        const SDL_Rect both = Union(*it, area);
        // Two 10x10 boxes shifted by 5 sideways merge, 150 against 200; shifted by 5 both ways
        // they stay apart, 225 against 200.
        if (!Overlap(*it, area) || Size(both) > Size(*it) + Size(area)) continue;
        area = both;
        areas.erase(it);
        merged = true;
        // The erase invalidates the iterator, and the grown box may now overlap ones already
        // passed, so the scan starts over.
        break;
      }
    }
    areas.push_back(area);
  };
  // The old frame's quads count too: the place something has left must be drawn again.
  for (std::size_t i = start; i < beforeEnd; ++i) {
    if (!keptBefore[i]) add(before[i]);
  }
  for (std::size_t i = start; i < afterEnd; ++i) {
    if (!keptAfter[i]) add(after[i]);
  }
  double covered = 0;
  // Areas still overlapping are counted twice, as they would be drawn twice.
  for (const SDL_Rect& area : areas) covered += Size(area);
  if (covered > kMostOfTheScreen * kScreenWidth * kScreenHeight) return {{0, 0, kScreenWidth, kScreenHeight}};
  return areas;
}

bool Touches(const Quad& quad, const SDL_Rect& area) {
  const SDL_FRect box = DrawnBounds(quad);
  return box.x < area.x + area.w && area.x < box.x + box.w && box.y < area.y + area.h && area.y < box.y + box.h;
}

bool Covers(const Quad& quad, const SDL_Rect& area) {
  // The plain destination is exact here, since Covers() on the quad rules out rotation.
  const SDL_FRect& d = quad.destination;
  return quad.Covers() && d.x <= area.x && d.y <= area.y && d.x + d.w >= area.x + area.w && d.y + d.h >= area.y + area.h;
}

std::size_t LowestSeen(const std::vector<Quad>& quads, const SDL_Rect& area) {
  for (std::size_t i = quads.size(); i-- > 0;) {
    if (Covers(quads[i], area)) return i;
  }
  return 0;
}

}  // namespace engine::sdl
