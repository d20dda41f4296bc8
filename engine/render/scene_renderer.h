#pragma once
// Draws a scene onto an SDL renderer whose logical size is the 1080x1920 reference screen:
// pictures and plain rectangles under each node's world placement, labels, and the caret of the
// focused text field.

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/render/quad.h"
#include "engine/render/still_layer.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace engine::sdl {

inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

// Device pixels per reference pixel on an output of `width` x `height`, the reference screen
// letterboxed into it.
inline float DensityFor(int width, int height) {
  return std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
}

// World units (origin at the centre, y up) to reference pixels (origin top left, y down), and back.
SDL_FPoint ToReferencePixels(Vec2 world);
Vec2 ToWorld(float referenceX, float referenceY);

class SceneRenderer {
 public:
  // `density` is device pixels per reference pixel: sprites and labels are made at that size.
  // With `keepStillLayer` what stands still from one frame to the next is kept in a texture and
  // copied, so that a frame only fills again what moved (a window's renderer; a screenshot has
  // no next frame).
  // `painter` may bring sprites whose painting started before the renderer was made.
  SceneRenderer(SDL_Renderer* renderer, const Resources& resources, Log& log, float density,
                bool keepStillLayer = false, std::unique_ptr<SpritePainter> painter = nullptr);

  // Draws every active node, bottom first; `focused` is the node holding the keyboard, if any.
  void Draw(const Scene& scene, const Node* focused);
  // A new screen is up: pictures and labels the last two screens never drew are freed.
  void ScreenChanged();
  // Pictures a coming screen will show: painted on worker threads once the frame being made has
  // been shown, uploaded after the frames that follow.
  void PaintAhead(const std::vector<std::string>& paths) { sprites_.PaintAhead(paths); }
  // The frame drawn last has been presented.
  void FrameShown() { sprites_.FrameShown(); }
  // A frame went by with nothing to draw.
  void FrameSkipped() { sprites_.FrameSkipped(); }
  // The renderer lost what its textures held as targets.
  void TargetsLost();
  // Whether the screen still holds the last frame drawn when the next one starts (the window
  // checks). Then a frame draws only where it differs from the last one, over it; otherwise the
  // whole target is cleared to the backdrop and the frame is drawn whole.
  void SetFrameKept(bool kept);
  // The colour around the picture (a window's letterbox bars): the border colour of the lowest
  // picture when it fills the screen, as tinted, else black. Known once a frame is drawn.
  SDL_Color Backdrop() const { return backdrop_; }

  float Density() const { return density_; }
  const TextureCache& Sprites() const { return sprites_; }
  const TextCache& Texts() const { return texts_; }
  std::size_t StillBytes() const { return still_ ? still_->Bytes() : 0; }

 private:
  void DrawImage(const Node& node, const Affine& world);
  void DrawText(const Node& node, const Affine& world, bool withCaret);
  void DrawCaret(const Affine& world, float localX, float height, Color color);
  // Adds a quad filling the local rectangle centred at `centre` with `source` of `texture`,
  // tinted by `color`.
  void DrawQuad(const TextureView& texture, const SDL_Rect* source, const Affine& world, Vec2 centre, Vec2 size,
                Color color);

  SDL_Renderer* renderer_;
  float density_;
  TextureIds ids_;
  TextureCache sprites_;
  TextCache texts_;
  std::optional<StillLayer> still_;
  // Draws only the areas where `quads_` differs from `shown_`.
  void DrawChanges();
  void ClearToBackdrop();

  static constexpr SDL_Color kNoBackdrop{0, 0, 0, 255};
  SDL_Color backdrop_ = kNoBackdrop;       // this frame's
  SDL_Color shownBackdrop_ = kNoBackdrop;  // what the screen was last cleared to

  std::vector<Quad> quads_;  // this frame's, kept to reuse the storage
  std::vector<Quad> shown_;  // the last frame's
  bool shownValid_ = false;  // `shown_` is what the screen shows
  bool frameKept_ = false;
};

}  // namespace engine::sdl
