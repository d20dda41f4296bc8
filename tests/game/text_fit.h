#pragma once
// How big a label's letters are drawn: the renderer sets a line that is wider than its box smaller
// until it fits, so a label at an extreme value may keep to its box yet be too small to read. This
// measures the line in the game's font, as the renderer does, at reference pixels.

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/render/text_cache.h"

namespace game::testing {

class TextFit {
 public:
  TextFit() : ready_(TTF_Init() == 0) {}
  ~TextFit() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
  }
  TextFit(const TextFit&) = delete;
  TextFit& operator=(const TextFit&) = delete;

  bool Ready() const { return ready_ && engine::sdl::FindDejaVuSans(true).has_value(); }

  // The glyph height the label's text is drawn at, in reference pixels, after any shrinking to its
  // box; the label's own size when it fits.
  float ShownSize(const engine::Node& label) {
    const engine::Text& text = *label.text;
    const int size = static_cast<int>(text.size + 0.5f);
    TTF_Font* font = Font(size, text.bold);
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, text.text.c_str(), &width, &height) != 0 || width <= 0) return text.size;
    const float box = label.size.x * 192;  // reference pixels of the box
    if (label.size.x <= 0 || static_cast<float>(width) <= box) return text.size;
    return text.size * box / static_cast<float>(width);
  }

 private:
  TTF_Font* Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto file = engine::sdl::FindDejaVuSans(bold);
    TTF_Font* font = file ? TTF_OpenFont(file->string().c_str(), size) : nullptr;
    fonts_[key] = font;
    return font;
  }

  bool ready_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace game::testing
