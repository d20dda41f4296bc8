#pragma once
// Labels set by the text layout at device pixels, white (the renderer tints them), cached by
// string, pixel size and weight with a bound on how many stay and on their bytes; labels not drawn
// since the screen before last go at a screen change.

#include <SDL.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/texture_cache.h"

namespace engine::sdl {

class TextCache {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;  // null for an empty string or one that draws nothing
    int width = 0;                   // device pixels of the line box the text is aligned by
    int height = 0;
    // The texture reaches this far past the box on either side, for glyphs that stand out of it
    // (the dot of a capital İ, a mark over a letter); it is that much larger than the box.
    int padX = 0;
    int padY = 0;
    std::uint64_t id = 0;            // names the texture's pixels
  };
  // Every label of a busy screen at the full 1080x1920 density fits several times over; a smaller
  // window's labels take less by the square of its density.
  static constexpr std::size_t kFullDensityBudgetBytes = 6u << 20;

  static constexpr std::size_t kDefaultCapacity = 512;  // labels kept at most

  TextCache(SDL_Renderer* renderer, Log& log, TextureIds& ids, std::size_t capacity = kDefaultCapacity,
            std::size_t budgetBytes = kFullDensityBudgetBytes);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text at `pixelSize`; lines split at '\n' are aligned among themselves by `align`.
  Rendered Get(std::string_view text, int pixelSize, bool bold, TextAlign align);
  std::size_t Size() const { return entries_.size(); }
  std::size_t Bytes() const { return bytes_; }
  // A new screen is up: labels not drawn since the previous change go.
  void ScreenChanged();
  // A frame has been drawn: the cache comes back under its bounds, sparing what this frame drew.
  void FrameDrawn();

 private:
  struct Entry {
    std::string key;
    TextureHandle texture;
    int width = 0;
    int height = 0;
    int padX = 0;
    int padY = 0;
    std::uint64_t id = 0;
    std::size_t bytes = 0;
    unsigned long long lastFrame = 0;
    unsigned long long lastScreen = 0;
  };
  void DropOldest();
  Entry Render(std::string_view text, int pixelSize, bool bold, TextAlign align);

  SDL_Renderer* renderer_;
  TextureIds& ids_;
  std::size_t capacity_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  unsigned long long frame_ = 1;
  unsigned long long screen_ = 1;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace engine::sdl
