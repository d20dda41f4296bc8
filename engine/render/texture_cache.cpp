#include "engine/render/texture_cache.h"

#include <cstdint>

namespace engine::sdl {

TextureHandle UploadPixels(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch) {
  TextureHandle texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch) != 0) return nullptr;
  // The pixels carry straight alpha, which is what SDL's blend mode expects.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, float density)
    : renderer_(renderer), resources_(resources), density_(density) {
  const std::uint32_t white = 0xFFFFFFFFu;
  white_ = UploadPixels(renderer_, 1, 1, &white, sizeof white);
}

SDL_Texture* TextureCache::Sprite(std::string_view path) {
  const std::string key(path);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    it = sprites_.emplace(key, Upload(resources_.Paint(path, density_))).first;
  }
  return it->second.get();
}

TextureHandle TextureCache::Upload(const Bitmap& bitmap) const {
  if (bitmap.Empty()) return nullptr;
  return UploadPixels(renderer_, bitmap.width, bitmap.height, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
}

}  // namespace engine::sdl
