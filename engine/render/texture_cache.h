#pragma once
// Sprite textures of one renderer: each resource path is painted once, at the renderer's density,
// and uploaded. What no frame has drawn since the screen before last is freed at a screen change,
// and the cache keeps under a budget of texture bytes: over it, what earlier screens drew goes
// first, then what was drawn longest ago. What the last second's frames drew always stays, so a
// screen busier than the budget costs memory, never a picture painted again every frame.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/resources.h"

namespace engine::sdl {

// A texture with what drawing needs to know of it. `id` names its pixels: no two uploads share one.
struct TextureView {
  SDL_Texture* texture = nullptr;
  std::uint64_t id = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every texel fully opaque: it may be drawn without blending
};

// Numbers for texture ids; every cache of one renderer draws from the same counter.
class TextureIds {
 public:
  std::uint64_t Next() { return ++last_; }

 private:
  std::uint64_t last_ = 0;
};

class TextureCache {
 public:
  // At the full 1080x1920 density: the Game screen's felt, boards, bars, a deck's faces and its
  // popups. A smaller window's pictures take less by the square of its density.
  static constexpr std::size_t kFullDensityBudgetBytes = 24u << 20;
  // Drawn within this many frames, a picture is never freed for the budget.
  static constexpr unsigned long long kRecentFrames = 60;
  // Worker threads that paint a frame's new pictures at once.
  static constexpr std::size_t kMostPainters = 8;

  TextureCache(SDL_Renderer* renderer, const Resources& resources, float density, TextureIds& ids,
               std::size_t budgetBytes = 0);  // 0: the full density budget scaled to `density`

  // The texture of a sprite path, painted on first use; empty when the path paints nothing
  // (that is remembered too). Drawing it in this frame keeps it in the cache.
  TextureView Sprite(std::string_view path);
  // Paints the paths not in the cache yet side by side on worker threads and uploads them, so
  // that a screen's first frame waits for its longest picture rather than for all of them.
  void Prepare(const std::vector<std::string_view>& paths);
  // A white texel, tinted and stretched for plain rectangles.
  TextureView White() const { return white_; }
  // A new screen is up: what was not drawn since the previous change goes.
  void ScreenChanged();
  // A frame has been drawn: the cache comes back under its budget, sparing what was just drawn.
  void FrameDrawn();

  std::size_t Size() const { return sprites_.size(); }
  std::size_t Bytes() const { return bytes_; }
  std::size_t BudgetBytes() const { return budget_; }

 private:
  struct Entry {
    TextureHandle texture;
    TextureView view;
    std::size_t bytes = 0;
    unsigned long long lastFrame = 0;
    unsigned long long lastScreen = 0;
  };
  Entry Upload(const Bitmap& bitmap);
  void Forget(std::unordered_map<std::string, Entry>::iterator it);

  SDL_Renderer* renderer_;
  const Resources& resources_;
  float density_;
  TextureIds& ids_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  unsigned long long frame_ = 1;
  unsigned long long screen_ = 1;
  TextureHandle whiteTexture_;
  TextureView white_;
  std::unordered_map<std::string, Entry> sprites_;
};

// A texture of straight-alpha ARGB8888 pixels that blends as it should; null on failure.
TextureHandle UploadPixels(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch);
// A budget made for full density, for pictures painted at `density` (their bytes go by its square).
std::size_t ScaledBudget(std::size_t fullDensityBytes, float density);
// Whether every pixel of the bitmap is fully opaque.
bool Opaque(const Bitmap& bitmap);

}  // namespace engine::sdl
