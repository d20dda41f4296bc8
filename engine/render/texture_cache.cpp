#include "engine/render/texture_cache.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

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

std::size_t ScaledBudget(std::size_t fullDensityBytes, float density) {
  const double share = std::clamp(static_cast<double>(density) * density, 1.0 / 64, 4.0);
  return static_cast<std::size_t>(static_cast<double>(fullDensityBytes) * share);
}

bool Opaque(const Bitmap& bitmap) {
  return !bitmap.Empty() &&
         std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
}

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, float density, TextureIds& ids,
                           std::size_t budgetBytes)
    : renderer_(renderer), resources_(resources), density_(density), ids_(ids),
      budget_(budgetBytes > 0 ? budgetBytes : ScaledBudget(kFullDensityBudgetBytes, density)) {
  const std::uint32_t white = 0xFFFFFFFFu;
  whiteTexture_ = UploadPixels(renderer_, 1, 1, &white, sizeof white);
  white_ = {whiteTexture_.get(), ids_.Next(), 1, 1, true};
}

TextureView TextureCache::Sprite(std::string_view path) {
  const std::string key(path);
  auto it = sprites_.find(key);
  if (it == sprites_.end()) {
    it = sprites_.emplace(key, Upload(resources_.Paint(path, density_))).first;
    bytes_ += it->second.bytes;
  }
  it->second.lastFrame = frame_;
  it->second.lastScreen = screen_;
  return it->second.view;
}

void TextureCache::Prepare(const std::vector<std::string_view>& paths) {
  std::vector<std::string> missing;
  for (const std::string_view path : paths) {
    std::string key(path);
    if (sprites_.count(key) == 0 && std::find(missing.begin(), missing.end(), key) == missing.end()) {
      missing.push_back(std::move(key));
    }
  }
  if (missing.size() < 2) return;  // one picture paints as fast here as on a worker
  // Painting only reads the art's recipes; uploading stays on this thread, which owns the renderer.
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostPainters);
  std::vector<Bitmap> painted(missing.size());
  std::vector<std::future<void>> running;
  for (std::size_t w = 0; w < std::min(workers, missing.size()); ++w) {
    running.push_back(std::async(std::launch::async, [&, w] {
      for (std::size_t i = w; i < missing.size(); i += workers) painted[i] = resources_.Paint(missing[i], density_);
    }));
  }
  for (auto& worker : running) worker.get();
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const auto it = sprites_.emplace(missing[i], Upload(painted[i])).first;
    bytes_ += it->second.bytes;
  }
}

void TextureCache::ScreenChanged() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    const auto next = std::next(it);
    if (it->second.lastScreen < screen_) Forget(it);
    it = next;
  }
  ++screen_;
}

void TextureCache::FrameDrawn() {
  if (bytes_ > budget_) {
    std::vector<std::unordered_map<std::string, Entry>::iterator> idle;
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
      if (it->second.lastFrame + kRecentFrames <= frame_ && it->second.bytes > 0) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
      if (a->second.lastScreen != b->second.lastScreen) return a->second.lastScreen < b->second.lastScreen;
      return a->second.lastFrame < b->second.lastFrame;
    });
    for (const auto& it : idle) {
      if (bytes_ <= budget_) break;
      Forget(it);
    }
  }
  ++frame_;
}

void TextureCache::Forget(std::unordered_map<std::string, Entry>::iterator it) {
  bytes_ -= it->second.bytes;
  sprites_.erase(it);
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap) {
  Entry entry;
  if (bitmap.Empty()) return entry;
  entry.texture = UploadPixels(renderer_, bitmap.width, bitmap.height, bitmap.pixels.data(),
                               bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
  if (!entry.texture) return entry;
  entry.view = {entry.texture.get(), ids_.Next(), bitmap.width, bitmap.height, Opaque(bitmap)};
  entry.bytes = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
  return entry;
}

}  // namespace engine::sdl
