#include "engine/resources.h"

#include <string>

namespace engine {

SpriteRef Resources::Load(std::string_view path) const {
  SpriteRef ref;
  ref.path = std::string(path);
  if (!source_ || !source_->Has(path)) {
    log_.Error("Sprite not found: " + ref.path);
    return ref;
  }
  const Vec2 px = source_->NaturalSize(path);
  ref.size = {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit};
  ref.valid = true;
  return ref;
}

Bitmap Resources::Paint(std::string_view path, float density) const {
  if (!source_ || !source_->Has(path)) return {};
  return source_->Paint(path, density);
}

}  // namespace engine
