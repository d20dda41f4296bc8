#pragma once
// Where a node lies on screen, for tests of overlap and containment: the upright rectangle around
// what it draws, in world units, from the same drawn size and placement the dump reports.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/node.h"

namespace game::testing {

struct Box {
  float left = 0, right = 0, bottom = 0, top = 0;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << " .. " << b.right << "] x [" << b.bottom << " .. " << b.top << "]";
}

// The rectangle a node draws, turned and scaled into the world, then boxed upright.
inline Box BoxOf(const engine::Node& node) {
  const bool sized = node.size.x > 0 || node.size.y > 0;
  const engine::Vec2 local = !sized && node.image ? node.image->sprite.size : node.size;
  const engine::Affine world = node.WorldTransform();
  Box box{1e9f, -1e9f, 1e9f, -1e9f};
  for (const float sx : {-0.5f, 0.5f}) {
    for (const float sy : {-0.5f, 0.5f}) {
      const engine::Vec2 p = world.Apply({sx * local.x, sy * local.y});
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.bottom = std::min(box.bottom, p.y);
      box.top = std::max(box.top, p.y);
    }
  }
  return box;
}

// Whether the two rectangles share more than a sliver `slack` wide.
inline bool Overlap(const Box& a, const Box& b, float slack = 0.01f) {
  return a.left + slack < b.right && b.left + slack < a.right && a.bottom + slack < b.top && b.bottom + slack < a.top;
}

// Whether `inner` lies inside `outer` with at least `margin` to spare on every side.
inline bool Inside(const Box& inner, const Box& outer, float margin = 0) {
  return inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
         inner.bottom >= outer.bottom + margin && inner.top <= outer.top - margin;
}

// Whether two answer buttons stand in the game's one order: `first` wholly to the left of
// `second`, on one line.
inline bool LeftOfOnOneLine(const Box& first, const Box& second) {
  const float firstMiddle = (first.bottom + first.top) / 2, secondMiddle = (second.bottom + second.top) / 2;
  return first.right <= second.left && std::abs(firstMiddle - secondMiddle) < 0.01f;
}

// Whether anything of the node can be seen: a picture or a label that is not fully transparent.
inline bool Visible(const engine::Node& node) {
  const bool picture = node.image && node.image->color.a > 0.01f && node.image->fill > 0;
  const bool label = node.text && !node.text->text.empty() && node.text->color.a > 0.01f;
  const engine::Vec2 scale = node.WorldScale();
  return (picture || label) && std::abs(scale.x) > 1e-3f && std::abs(scale.y) > 1e-3f;
}

}  // namespace game::testing
