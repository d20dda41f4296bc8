#pragma once
// Sprites by resource path ("Images/Cards/Classic/D09"). An unknown path gives an empty sprite and
// is logged once per run, cut to a readable length; it never crashes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_source.h"

namespace engine {

// Reference pixels per world unit: the 1080x1920 reference screen is 5.625 x 10 units.
inline constexpr float kPixelsPerUnit = 192.f;

class Resources {
 public:
  Resources(const SpriteSource* source, Log& log) : source_(source), log_(log) {}
  SpriteRef Load(std::string_view path) const;
  // Paints the pixels of a known sprite; the backends cache what they upload.
  Bitmap Paint(std::string_view path, float density) const;
  const SpriteSource* Source() const { return source_; }

 private:
  const SpriteSource* source_;
  Log& log_;
  // Unknown paths already logged, by their hash: a setting of a megabyte is not kept twice.
  mutable std::unordered_set<std::size_t> reported_;
  // Sizes of known sprites already looked up: every dealt card asks again for its face and back.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
  };
  static constexpr std::size_t kSizesKept = 4096;
  mutable std::unordered_map<std::string, Vec2, PathHash, std::equal_to<>> sizes_;
};

}  // namespace engine
