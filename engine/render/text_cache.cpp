/*
 * Renders labels with cairo into white textures and keeps them in a list ordered by last use, with
 * a hash index over it. Get answers from the index or renders, and stamps the entry with the
 * current frame and screen. FrameDrawn and ScreenChanged compare those stamps with their counters
 * to choose what goes, then advance the counters. FrameDrawn must follow each frame, since the
 * byte bound is applied nowhere else.
 */
#include "engine/render/text_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/text_layout.h"

namespace engine::sdl {

namespace {

// Alignment enters the key only when there is a line break, so a one-line label shares one texture
// whatever its alignment: "Play" at 32 bold is "32b|Play". The text comes last, so a '|' inside it
// cannot make two keys collide.
std::string CacheKey(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  const bool multiLine = text.find('\n') != std::string_view::npos;
  std::string key = std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  if (multiLine) key += static_cast<char>('0' + static_cast<int>(align));
  key += '|';
  key += text;
  return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log, TextureIds& ids, std::size_t capacity, std::size_t budgetBytes)
    : renderer_(renderer), ids_(ids), capacity_(capacity == 0 ? 1 : capacity), budget_(budgetBytes) {
  if (const auto problem = TextFontProblem()) log.Error("Texts: " + *problem);
}

TextCache::~TextCache() {
  // The index's keys are views into the entries' strings, so it is emptied while those still
  // exist.
  index_.clear();
  entries_.clear();
}

TextCache::Rendered TextCache::Get(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return {};
  const std::string key = CacheKey(text, pixelSize, bold, align);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the list node without invalidating iterators, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    Entry& entry = *it->second;
    entry.lastFrame = frame_;
    entry.lastScreen = screen_;
    return {entry.texture.get(), entry.width, entry.height, entry.padX, entry.padY, entry.id};
  }
  // A label that draws nothing is kept too, with no texture and zero bytes, so it is not laid out
  // again each frame.
  Entry entry = Render(text, pixelSize, bold, align);
  entry.key = key;
  entry.lastFrame = frame_;
  entry.lastScreen = screen_;
  bytes_ += entry.bytes;
  entries_.push_front(std::move(entry));
  // The view must be of the string inside the list node; the local `key` dies on return.
  index_.emplace(entries_.front().key, entries_.begin());
  // The count bound holds at once for labels this frame has not drawn; the byte bound waits for
  // the end of the frame.
  while (entries_.size() > capacity_ && entries_.back().lastFrame < frame_) DropOldest();
  const Entry& added = entries_.front();
  return {added.texture.get(), added.width, added.height, added.padX, added.padY, added.id};
}

void TextCache::DropOldest() {
  bytes_ -= entries_.back().bytes;
  index_.erase(entries_.back().key);
  entries_.pop_back();
}

// With screen_ at 4, labels stamped 3 go and those stamped 4 stay until the next change, unless
// drawn again.
void TextCache::ScreenChanged() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->lastScreen < screen_) {
      bytes_ -= it->bytes;
      index_.erase(it->key);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++screen_;
}

void TextCache::FrameDrawn() {
  while (bytes_ > budget_ && !entries_.empty() && entries_.back().lastFrame < frame_) DropOldest();
  ++frame_;
}

TextCache::Entry TextCache::Render(std::string_view text, int pixelSize, bool bold, TextAlign align) {
  Entry entry;
  const TextLayout layout(text, {static_cast<double>(pixelSize), bold}, align);
  const TextBox box = layout.Logical();
  const int boxWidth = static_cast<int>(std::ceil(box.width));
  const int boxHeight = static_cast<int>(std::ceil(box.height));
  if (boxWidth <= 0 || boxHeight <= 0) return entry;
  // Ink outside the box widens the texture by the same on both sides, so the box stays centred.
  const TextBox ink = layout.Ink();
  // Ink from -3 to 101 over a box from 0 to 100 sticks out by 3 and 1, so both sides get 3 and the
  // texture is 106 wide. The 0.01 keeps a rounding sliver from costing a whole pixel.
  const auto overflow = [](double inkFrom, double inkSize, double boxFrom, double boxSize) {
    if (!(inkSize > 0)) return 0;
    const double most = std::max({0.0, boxFrom - inkFrom, inkFrom + inkSize - (boxFrom + boxSize)});
    return static_cast<int>(std::ceil(most - 0.01));
  };
  const int padX = overflow(ink.x, ink.width, box.x, box.width);
  const int padY = overflow(ink.y, ink.height, box.y, box.height);
  const int width = boxWidth + 2 * padX, height = boxHeight + 2 * padY;
  // White glyphs drawn straight into the texture's pixels; cairo keeps them premultiplied, so each
  // pixel's colour is then made full white, leaving the coverage in its alpha.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(target);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  layout.Show(cr, padX - box.x, padY - box.y);
  cairo_destroy(cr);
  // Finishing the surface completes cairo's writes to `pixels` before the loop below reads them.
  cairo_surface_finish(target);
  cairo_surface_destroy(target);
  // A half-covered pixel 0x80808080 becomes 0x80FFFFFF, which is straight alpha.
  for (std::uint32_t& pixel : pixels) pixel |= 0xFFFFFFu;
  entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!entry.texture) return entry;
  SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.width = boxWidth;
  entry.height = boxHeight;
  entry.padX = padX;
  entry.padY = padY;
  entry.id = ids_.Next();
  entry.bytes = pixels.size() * 4;
  return entry;
}

}  // namespace engine::sdl
