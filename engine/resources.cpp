#include "engine/resources.h"

#include <functional>
#include <string>

#include "engine/utf8.h"

namespace engine {

namespace {
// Bytes of a long path's head and tail the log keeps: the tail tells the pictures apart.
constexpr std::size_t kShownHead = 100;
constexpr std::size_t kShownTail = 40;

// A path as the log shows it: valid UTF-8, and a long one as its head and tail with its length.
std::string Shortened(std::string_view path) {
  if (path.size() <= kShownHead + kShownTail) return ValidUtf8(path);
  // A cut inside a character shows as U+FFFD, as any malformed byte does.
  return ValidUtf8(path.substr(0, kShownHead)) + "..." + ValidUtf8(path.substr(path.size() - kShownTail)) + " (" +
         std::to_string(path.size()) + " bytes)";
}
}  // namespace

SpriteRef Resources::Load(std::string_view path) const {
  SpriteRef ref;
  ref.path = std::string(path);
  if (const auto known = sizes_.find(path); known != sizes_.end()) {
    ref.size = known->second;
    ref.valid = true;
    return ref;
  }
  if (!source_ || !source_->Has(path)) {
    // A stored colour the game does not know is asked for at every card; one line says it.
    if (reported_.insert(std::hash<std::string_view>()(path)).second) {
      log_.Error("Sprite not found: " + Shortened(path));
    }
    return ref;
  }
  const Vec2 px = source_->NaturalSize(path);
  ref.size = {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit};
  ref.valid = true;
  // Families of pictures carry data in their paths, so not every path is kept.
  if (sizes_.size() < kSizesKept) sizes_.emplace(ref.path, ref.size);
  return ref;
}

Bitmap Resources::Paint(std::string_view path, float density) const {
  if (!source_ || !source_->Has(path)) return {};
  return source_->Paint(path, density);
}

}  // namespace engine
