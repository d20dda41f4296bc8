#pragma once
// Labels rendered with SDL_ttf in DejaVu Sans at device pixels, white (the renderer tints them),
// cached by string, pixel size and weight with a bound on how many stay.

#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sdl_handles.h"

namespace engine::sdl {

// The DejaVu Sans file of that weight: the usual font folders first, then fontconfig's answer.
std::optional<std::filesystem::path> FindDejaVuSans(bool bold);

class TextCache {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;  // null for an empty string or when no font is there
    int width = 0;                   // device pixels
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, Log& log, std::size_t capacity = 512);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text at `pixelSize`; lines split at '\n' are aligned among themselves by `align`.
  Rendered Get(std::string_view text, int pixelSize, bool bold, TextAlign align);
  bool HasFont() const { return !regularFile_.empty(); }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TextureHandle texture;
    int width = 0;
    int height = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);
  Entry Render(std::string_view text, int pixelSize, bool bold, TextAlign align);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  bool ttfReady_ = false;
  std::string regularFile_;
  std::string boldFile_;
  std::map<std::pair<int, bool>, FontHandle> fonts_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace engine::sdl
