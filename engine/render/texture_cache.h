#pragma once
// Sprite textures of one renderer: each resource path is painted once, at the renderer's density,
// uploaded and kept for as long as the renderer lives.

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sdl_handles.h"
#include "engine/resources.h"

namespace engine::sdl {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const Resources& resources, float density);

  // The texture of a sprite path; null when the path paints nothing (that is remembered too).
  SDL_Texture* Sprite(std::string_view path);
  // A white texel, tinted and stretched for plain rectangles.
  SDL_Texture* White() const { return white_.get(); }
  std::size_t Size() const { return sprites_.size(); }

 private:
  TextureHandle Upload(const Bitmap& bitmap) const;

  SDL_Renderer* renderer_;
  const Resources& resources_;
  float density_;
  TextureHandle white_;
  std::unordered_map<std::string, TextureHandle> sprites_;
};

// A texture of straight-alpha ARGB8888 pixels that blends as it should; null on failure.
TextureHandle UploadPixels(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch);

}  // namespace engine::sdl
