#pragma once
// Where sprites come from: something that can paint a picture for a resource path.

#include <string>
#include <string_view>
#include <vector>

#include "engine/bitmap.h"
#include "engine/math.h"

namespace engine {

class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  virtual bool Has(std::string_view path) const = 0;
  // Every path this source can paint, for exporting the whole art.
  virtual std::vector<std::string> Paths() const = 0;
  // Natural size of the sprite in reference pixels (a 1080x1920 screen, 192 pixels a world unit).
  virtual Vec2 NaturalSize(std::string_view path) const = 0;
  // Paints the sprite at `density` device pixels per reference pixel; empty for an unknown path.
  virtual Bitmap Paint(std::string_view path, float density) const = 0;
};

}  // namespace engine
