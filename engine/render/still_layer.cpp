/*
 * Composes the unchanged bottom quads of a frame into a render target and draws the others over
 * its copy. The list of held quads says what the texture contains, so emptying that list is enough
 * to force a fresh composition. When the texture cannot be made the list stays empty and the whole
 * frame goes straight to the screen.
 */
#include "engine/render/still_layer.h"

#include <cmath>

namespace engine::sdl {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
// The still run must draw at least this many screens' worth of pixels to pay for its copy.
constexpr float kWorthKeeping = 1.25f;

float DrawnArea(const std::vector<Quad>& quads, std::size_t from, std::size_t to) {
  float area = 0;
  for (std::size_t i = from; i < to; ++i) area += quads[i].destination.w * quads[i].destination.h;
  return area;
}

}  // namespace

bool StillLayer::FitTexture(SDL_Renderer* renderer) {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  const int width = static_cast<int>(std::lround(kReferenceWidth * scaleX));
  const int height = static_cast<int>(std::lround(kReferenceHeight * scaleY));
  if (texture_ && width == width_ && height == height_) return true;
  // A new texture starts without the old pixels, so nothing may count as held any more.
  held_.clear();
  texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  width_ = width;
  height_ = height;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  return true;
}

void StillLayer::Draw(SDL_Renderer* renderer, const std::vector<Quad>& quads) {
  const std::size_t still = CommonStart(quads, previous_);
  if (CommonStart(quads, held_) < held_.size()) held_.clear();
  // Overlapping quads count each time: 1.25 × 1080 × 1920 asks for 2,592,000 reference pixels of
  // filling.
  const bool worthIt = DrawnArea(quads, 0, still) >= kWorthKeeping * kReferenceWidth * kReferenceHeight;
  if (!worthIt) held_.clear();
  if (worthIt && still > held_.size() && FitTexture(renderer)) {
    // Onto the texture, in the same reference pixels as the screen.
    SDL_SetRenderTarget(renderer, texture_.get());
    // SDL gives a render target its own scale, so the screen's has to be set again here.
    SDL_RenderSetScale(renderer, scaleX_, scaleY_);
    if (held_.empty()) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    // With 10 quads held and 14 still, only quads 10 to 13 are added.
    DrawQuads(renderer, quads, held_.size(), still, kReferenceHeight);
    SDL_SetRenderTarget(renderer, nullptr);
    held_.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(still));
  }
  if (!held_.empty()) {
    const SDL_FRect screen{0, 0, kReferenceWidth, kReferenceHeight};
    // This copy mirrors the texture vertically, so change the flip only together with the
    // composing call above.
    SDL_RenderCopyExF(renderer, texture_.get(), nullptr, &screen, 0, nullptr, SDL_FLIP_VERTICAL);
    DrawQuads(renderer, quads, held_.size(), quads.size());
  } else {
    DrawQuads(renderer, quads, 0, quads.size());
  }
  previous_ = quads;
}

}  // namespace engine::sdl
