#pragma once
// Sprite textures of one renderer: each resource path is painted once, at the renderer's density,
// and uploaded. What no frame has drawn since the screen before last is freed at a screen change,
// and the cache keeps under a budget of texture bytes: over it, what earlier screens drew goes
// first, then what was drawn longest ago. What the last second's frames drew always stays, so a
// screen busier than the budget costs memory, never a picture painted again every frame.
// Pictures a coming screen will show can be asked for ahead: they are painted on worker threads
// once the frame being made has been shown, uploaded a few rows at a time after each frame, and
// kept until the screen has come and drawn for a second; those it has not drawn by then go.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/render/sprite_painter.h"
#include "engine/resources.h"

namespace engine::sdl {

// A texture with what drawing needs to know of it. `id` names its pixels: no two uploads share one.
struct TextureView {
  SDL_Texture* texture = nullptr;
  std::uint64_t id = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every texel fully opaque: it may be drawn without blending
  SDL_Color edge{0, 0, 0, 0};  // the average of the outermost texels, what lies beyond the picture's border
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
  // Bytes of pictures painted ahead uploaded after each frame at the full density (a quarter of
  // the felt): a few milliseconds, whatever the frame was doing.
  static constexpr std::size_t kFullDensityAheadBytesPerFrame = 2u << 20;

  // `painter` may bring pictures started before the renderer was there; it is used when it
  // paints at `density`.
  TextureCache(SDL_Renderer* renderer, const Resources& resources, float density, TextureIds& ids,
               std::size_t budgetBytes = 0,  // 0: the full density budget scaled to `density`
               std::unique_ptr<SpritePainter> painter = nullptr);

  // The texture of a sprite path, painted on first use; empty when the path paints nothing
  // (that is remembered too). Drawing it in this frame keeps it in the cache.
  TextureView Sprite(std::string_view path);
  // Paints the paths not in the cache yet side by side on worker threads and uploads them, so
  // that a screen's first frame waits for its longest picture rather than for all of them.
  void Prepare(const std::vector<std::string_view>& paths);
  // Asks for pictures a coming screen will show. Their painting starts once the frame being made
  // has been shown (FrameShown): that frame is often a new screen's first, the busiest of all, and
  // painters mapping fresh megabytes beside it would stall it. Frames upload them as they are done.
  void PaintAhead(const std::vector<std::string>& paths);
  // The frame drawn last is on the screen: what was asked for ahead goes to the painters.
  void FrameShown();
  // A white texel, tinted and stretched for plain rectangles.
  TextureView White() const { return white_; }
  // A new screen is up: what was not drawn since the previous change goes.
  void ScreenChanged();
  // A frame has been drawn: the cache comes back under its budget, sparing what was just drawn
  // and what was painted ahead, and a share of what is painted ahead is uploaded.
  void FrameDrawn();
  // A frame that drew nothing: a share of what is painted ahead is uploaded all the same (without
  // worker threads this is also where it is painted, so a still screen still paints ahead).
  void FrameSkipped() {
    if (frame_ != screenFirstFrame_) UploadAhead();
  }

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
    // Painted ahead for a coming screen (the budget spares it until that screen comes), then on
    // trial while that screen has not drawn it, then drawn.
    enum class Stage { Drawn, Ahead, OnTrial } stage = Stage::Drawn;
  };
  // A picture painted ahead whose rows are going up.
  struct Arriving {
    std::string path;
    Bitmap bitmap;
    Entry entry;
    int rowsUp = 0;
  };
  Entry Upload(const Bitmap& bitmap);
  // Uploads the next rows of `bitmap` into `entry`'s texture, at most `rows` of them, counting
  // them in `rowsUp`; true once all are up (or the upload failed, leaving the entry empty).
  bool UploadRows(const Bitmap& bitmap, Entry& entry, int& rowsUp, int rows);
  // Puts the picture of a path not in the cache into it, from the pictures painted ahead if there.
  std::unordered_map<std::string, Entry>::iterator Add(const std::string& path);
  std::unordered_map<std::string, Entry>::iterator Keep(const std::string& path, Entry entry);
  void UploadAhead();
  // Hands the path to the painters unless the cache has it or its rows are going up.
  void RequestUnlessHeld(const std::string& path, bool urgent);
  std::vector<Arriving>::iterator FindArriving(const std::string& path);
  void Forget(std::unordered_map<std::string, Entry>::iterator it);
  // Forgets every entry for which `drop` holds.
  template <typename Predicate>
  void ForgetWhere(Predicate drop) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
      const auto next = std::next(it);
      if (drop(it->second)) Forget(it);
      it = next;
    }
  }

  SDL_Renderer* renderer_;
  const Resources& resources_;
  float density_;
  TextureIds& ids_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  unsigned long long frame_ = 1;
  unsigned long long screen_ = 1;
  unsigned long long screenFirstFrame_ = 0;  // the frame drawn first after the last screen change
  TextureHandle whiteTexture_;
  TextureView white_;
  std::unordered_map<std::string, Entry> sprites_;
  std::vector<Arriving> arriving_;
  std::vector<std::string> asked_;  // asked for ahead, not handed to the painters yet
  // Last, so that its workers stop before what they read goes.
  std::unique_ptr<SpritePainter> painter_;
};

// A texture of straight-alpha ARGB8888 pixels that blends as it should; null on failure.
TextureHandle UploadPixels(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch);
// A budget made for full density, for pictures painted at `density` (their bytes go by its square).
std::size_t ScaledBudget(std::size_t fullDensityBytes, float density);
// Whether every pixel of the bitmap is fully opaque.
bool Opaque(const Bitmap& bitmap);
// The average colour (straight alpha) of the bitmap's outermost rows and columns.
SDL_Color EdgeColor(const Bitmap& bitmap);

}  // namespace engine::sdl
