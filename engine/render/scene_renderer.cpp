#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/damage.h"

namespace engine::sdl {

namespace {

// Below this a rectangle covers no device pixel worth drawing.
constexpr float kSmallestSide = 1e-3f;
// Device pixels by which a drawn size may differ from its texture's and still count as its own.
constexpr float kSameSize = 0.01f;
// The caret is a thin bar a little taller than the glyphs, one bar width after the last letter.
constexpr float kCaretWidthShare = 0.07f;
constexpr float kThinnestCaret = 3.f;  // reference pixels
constexpr float kCaretHeightShare = 1.1f;
constexpr float kCaretHeightInField = 0.6f;  // of a field with no label of its own
const Color kCaretInFieldColor{0.15f, 0.15f, 0.15f, 1};

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool OnTexels(float devicePixels, float texels) { return std::abs(devicePixels - texels) < kSameSize; }

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f)); }

// Where SDL puts a rectangle: an upright destination rotated about its centre, maybe mirrored.
struct Placement {
  SDL_FRect destination;
  double angle;  // clockwise degrees, as SDL counts them
  SDL_RendererFlip flip;
};

Placement Place(const Affine& world, Vec2 centre, Vec2 size) {
  const SDL_FPoint at = ToReferencePixels(world.Apply(centre));
  const Vec2 scale = world.Scale();  // a mirrored transform shows as a negative y scale
  const float width = std::abs(scale.x) * size.x * kPixelsPerUnit;
  const float height = std::abs(scale.y) * size.y * kPixelsPerUnit;
  return {{at.x - width / 2, at.y - height / 2, width, height},
          -static_cast<double>(world.RotationDegrees()),
          scale.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

bool Upright(double angle) {
  const double turns = angle / 360.0;
  return std::abs(turns - std::round(turns)) * 360.0 < 0.01;
}

}  // namespace

SDL_FPoint ToReferencePixels(Vec2 world) {
  return {kReferenceWidth / 2.f + world.x * kPixelsPerUnit, kReferenceHeight / 2.f - world.y * kPixelsPerUnit};
}

Vec2 ToWorld(float referenceX, float referenceY) {
  return {(referenceX - kReferenceWidth / 2.f) / kPixelsPerUnit, (kReferenceHeight / 2.f - referenceY) / kPixelsPerUnit};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const Resources& resources, Log& log, float density,
                             bool keepStillLayer, std::unique_ptr<SpritePainter> painter)
    : renderer_(renderer), density_(density > 0 ? density : 1),
      sprites_(renderer, resources, density_, ids_, 0, std::move(painter)),
      texts_(renderer, log, ids_, TextCache::kDefaultCapacity, ScaledBudget(TextCache::kFullDensityBudgetBytes, density_)) {
  if (keepStillLayer && SDL_RenderTargetSupported(renderer)) still_.emplace();
}

void SceneRenderer::Draw(const Scene& scene, const Node* focused) {
  // The caret follows the field's label when it shows one, else it sits in the field itself.
  const Node* caretNode = nullptr;
  if (focused && focused->textField && !focused->textField->readOnly) {
    const Node* label = focused->textField->label;
    caretNode = label && label->text && label->ActiveInHierarchy() ? label : focused;
  }
  quads_.clear();
  backdrop_ = kNoBackdrop;
  const std::vector<const Node*> order = scene.DrawOrder();
  std::vector<std::string_view> pictures;
  for (const Node* node : order) {
    if (node->image && node->image->fill > 0 && node->image->sprite.valid && !node->image->sprite.path.empty()) {
      pictures.push_back(node->image->sprite.path);
    }
  }
  sprites_.Prepare(pictures);
  for (const Node* node : order) {
    const Affine world = node->WorldTransform();
    if (node->image) DrawImage(*node, world);
    if (node->text) {
      DrawText(*node, world, node == caretNode);
    } else if (node == caretNode) {
      DrawCaret(world, 0, node->size.y * kCaretHeightInField, kCaretInFieldColor);
    }
  }
  DropHidden(quads_);
  const bool sameBackdrop = SameColor(backdrop_, shownBackdrop_);
  if (frameKept_ && shownValid_ && sameBackdrop) {
    DrawChanges();
  } else if (frameKept_) {
    // Nothing of this renderer is on the screen yet, or the bars beside it take a new colour: all
    // of it, over a cleared screen.
    ClearToBackdrop();
    DrawQuads(renderer_, quads_, 0, quads_.size());
  } else if (still_) {
    ClearToBackdrop();
    still_->Draw(renderer_, quads_);
  } else {
    ClearToBackdrop();
    DrawQuads(renderer_, quads_, 0, quads_.size());
  }
  shown_.swap(quads_);
  shownValid_ = true;
  sprites_.FrameDrawn();
  texts_.FrameDrawn();
}

void SceneRenderer::ScreenChanged() {
  sprites_.ScreenChanged();
  texts_.ScreenChanged();
}

void SceneRenderer::TargetsLost() {
  if (still_) still_->Forget();
}

void SceneRenderer::SetFrameKept(bool kept) {
  // What the screen keeps stands in for the still layer, whose texture goes.
  if (kept && !frameKept_ && still_) still_->Release();
  frameKept_ = kept;
}

void SceneRenderer::DrawChanges() {
  // Two device pixels around each box make up for the rounding of the clip to whole pixels.
  const float margin = 2.f / density_;
  for (const SDL_Rect& area : ChangedAreas(shown_, quads_, margin)) {
    SDL_RenderSetClipRect(renderer_, &area);
    // The highest opaque quad over all of the area hides what lies below it; without one, what
    // lay there goes first, as the whole frame's clear would take it.
    const std::size_t first = LowestSeen(quads_, area);
    if (first == 0 && !(quads_.size() > 0 && Covers(quads_[0], area))) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, backdrop_.r, backdrop_.g, backdrop_.b, 255);
      SDL_RenderFillRect(renderer_, &area);
    }
    for (std::size_t i = first; i < quads_.size(); ++i) {
      if (Touches(quads_[i], area)) sdl::DrawQuad(renderer_, quads_[i]);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DrawImage(const Node& node, const Affine& world) {
  const Image& image = *node.image;
  const float fill = std::min(image.fill, 1.f);
  if (!(fill > 0)) return;
  // A node that never got a size shows its sprite at the sprite's own size.
  const Vec2 size = node.size.x > 0 || node.size.y > 0 ? node.size : image.sprite.size;
  TextureView texture = sprites_.White();
  SDL_Rect source{};
  const SDL_Rect* cropped = nullptr;
  if (!image.sprite.path.empty()) {
    if (!image.sprite.valid) return;
    texture = sprites_.Sprite(image.sprite.path);
    if (!texture.texture) return;
    if (fill < 1) {
      source = {0, 0, std::max(1, static_cast<int>(std::lround(texture.width * fill))), texture.height};
      cropped = &source;
    }
  }
  // The left part stays where it was; the rectangle shrinks towards its left edge.
  const float shownWidth = size.x * fill;
  DrawQuad(texture, cropped, world, {-size.x / 2 + shownWidth / 2, 0}, {shownWidth, size.y}, image.color);
}

void SceneRenderer::DrawText(const Node& node, const Affine& world, bool withCaret) {
  const Text& text = *node.text;
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.size * density_)));
  TextCache::Rendered rendered = texts_.Get(text.text, pixelSize, text.bold, text.align);
  const float unitsPerDevicePixel = 1.f / (density_ * kPixelsPerUnit);
  // A line wider than its box is set smaller so that it fits, as a phone game's labels do.
  const float widest = node.size.x / unitsPerDevicePixel;
  if (node.size.x > 0 && rendered.width > widest && rendered.width > 0) {
    pixelSize = std::max(1, static_cast<int>(std::floor(pixelSize * widest / rendered.width)));
    rendered = texts_.Get(text.text, pixelSize, text.bold, text.align);
  }
  const Vec2 box{rendered.width * unitsPerDevicePixel, rendered.height * unitsPerDevicePixel};
  float left = -box.x / 2;
  if (text.align == TextAlign::Left) left = -node.size.x / 2;
  if (text.align == TextAlign::Right) left = node.size.x / 2 - box.x;
  if (rendered.texture) {
    const int texelsWide = rendered.width + 2 * rendered.padX, texelsHigh = rendered.height + 2 * rendered.padY;
    const TextureView view{rendered.texture, rendered.id, texelsWide, texelsHigh, false};
    const Vec2 drawn{texelsWide * unitsPerDevicePixel, texelsHigh * unitsPerDevicePixel};
    DrawQuad(view, nullptr, world, {left + box.x / 2, 0}, drawn, text.color);
  }
  if (withCaret) DrawCaret(world, left + box.x, text.size * kCaretHeightShare / kPixelsPerUnit, text.color);
}

void SceneRenderer::DrawCaret(const Affine& world, float localX, float height, Color color) {
  const float width = std::max(kThinnestCaret, height * kPixelsPerUnit * kCaretWidthShare) / kPixelsPerUnit;
  DrawQuad(sprites_.White(), nullptr, world, {localX + width * 1.5f, 0}, {width, height}, color);
}

void SceneRenderer::DrawQuad(const TextureView& texture, const SDL_Rect* source, const Affine& world, Vec2 centre,
                             Vec2 size, Color color) {
  if (!texture.texture || !(color.a > 0)) return;
  const Placement place = Place(world, centre, size);
  if (!(place.destination.w > kSmallestSide) || !(place.destination.h > kSmallestSide)) return;
  Quad quad;
  quad.texture = texture.texture;
  quad.textureId = texture.id;
  if (source) {
    quad.source = *source;
    quad.cropped = true;
  }
  quad.destination = place.destination;
  quad.flip = place.flip;
  quad.angle = place.flip == SDL_FLIP_NONE && Upright(place.angle) ? 0.0 : place.angle;
  quad.r = Channel(color.r);
  quad.g = Channel(color.g);
  quad.b = Channel(color.b);
  quad.a = Channel(color.a);
  quad.blend = !(texture.opaque && quad.a == 255);
  // Upright, at its own size and on whole device pixels, every device pixel falls on the centre of
  // one texel and filtering changes nothing.
  const int texelsWide = source ? source->w : texture.width;
  const int texelsHigh = source ? source->h : texture.height;
  quad.nearest = quad.Upright() && OnTexels(place.destination.w * density_, static_cast<float>(texelsWide)) &&
                 OnTexels(place.destination.h * density_, static_cast<float>(texelsHigh)) &&
                 OnTexels(place.destination.x * density_, std::round(place.destination.x * density_)) &&
                 OnTexels(place.destination.y * density_, std::round(place.destination.y * density_));
  // The lowest picture, when it fills the screen, is the backdrop: what lies past its edges (the
  // window's letterbox bars) takes the colour of its border.
  if (quads_.empty() && !quad.blend && quad.Upright() && !quad.cropped && place.destination.x <= 0.5f &&
      place.destination.y <= 0.5f && place.destination.x + place.destination.w >= kReferenceWidth - 0.5f &&
      place.destination.y + place.destination.h >= kReferenceHeight - 0.5f) {
    const auto tinted = [](Uint8 tint, Uint8 texel) { return static_cast<Uint8>((tint * texel + 127) / 255); };
    backdrop_ = {tinted(quad.r, texture.edge.r), tinted(quad.g, texture.edge.g), tinted(quad.b, texture.edge.b), 255};
  }
  quads_.push_back(quad);
}

void SceneRenderer::ClearToBackdrop() {
  SDL_SetRenderDrawColor(renderer_, backdrop_.r, backdrop_.g, backdrop_.b, 255);
  SDL_RenderClear(renderer_);
  shownBackdrop_ = backdrop_;
}

}  // namespace engine::sdl
