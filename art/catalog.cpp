/*
 * Holds sprite painters under exact paths or shared prefixes and turns them into bitmaps on
 * request. MakeGameArt passes one catalog through three functions that fill it. A lookup tries the
 * exact paths first and then the prefixes, so a single picture can override a family member. Paint
 * runs the chosen painter on a temporary cairo surface, and ToBitmap copies the result out as
 * straight-alpha pixels. No bitmap is kept, so each call paints afresh.
 */
#include "art/catalog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

void Catalog::Add(std::string path, engine::Vec2 size, Painter painter) {
  // Registering a path again replaces its size and painter.
  entries_.insert_or_assign(std::move(path), Entry{size, std::move(painter)});
}

void Catalog::AddFamily(std::string prefix, engine::Vec2 size, FamilyPainter painter, std::string sample) {
  families_.push_back({std::move(prefix), size, std::move(painter), std::move(sample)});
}

// The first registered match wins, so a longer prefix must be added before a shorter one that it
// begins with. The pointer leads into families_ and may dangle after another AddFamily.
const Catalog::Family* Catalog::FamilyOf(std::string_view path) const {
  for (const Family& family : families_) {
    if (path.size() >= family.prefix.size() && path.substr(0, family.prefix.size()) == family.prefix) return &family;
  }
  return nullptr;
}

bool Catalog::Has(std::string_view path) const {
  return entries_.find(path) != entries_.end() || FamilyOf(path) != nullptr;
}

std::vector<std::string> Catalog::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(entries_.size() + families_.size());
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  for (const Family& family : families_) paths.push_back(family.prefix + family.sample);
  return paths;
}

engine::Vec2 Catalog::NaturalSize(std::string_view path) const {
  if (auto it = entries_.find(path); it != entries_.end()) return it->second.size;
  const Family* family = FamilyOf(path);
  return family ? family->size : engine::Vec2{};
}

engine::Bitmap Catalog::Paint(std::string_view path, float density) const {
  if (density <= 0) return {};
  if (auto it = entries_.find(path); it != entries_.end()) return PaintSized(it->second.size, density, it->second.painter);
  const Family* family = FamilyOf(path);
  if (!family) return {};
  // The view points into the caller's path, which lives long enough because PaintSized runs the
  // painter before it returns.
  const std::string_view data = path.substr(family->prefix.size());
  return PaintSized(family->size, density,
                    [family, data](cairo_t* cr, double w, double h) { family->painter(cr, w, h, data); });
}

engine::Bitmap Catalog::PaintSized(engine::Vec2 size, float density, const Painter& painter) const {
  const int w = std::max(1, static_cast<int>(std::ceil(size.x * density)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y * density)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  // Scales by the rounded pixel size rather than by density, so the sprite fills the last row and
  // column: width 192 at density 1.3 gives 249.6, hence 250 pixels.
  cairo_scale(cr, static_cast<double>(w) / size.x, static_cast<double>(h) / size.y);
  painter(cr, size.x, size.y);
  cairo_destroy(cr);
  engine::Bitmap bitmap = ToBitmap(surface);
  cairo_surface_destroy(surface);
  return bitmap;
}

namespace {
// 255 / alpha in 16.16 fixed point, so undoing premultiplication needs no division per pixel.
struct Unpremultiply {
  std::array<std::uint32_t, 256> factor{};
  Unpremultiply() {
    for (std::uint32_t a = 1; a < 256; ++a) factor[a] = (255u << 16) / a;
  }
  std::uint32_t operator()(std::uint32_t channel, std::uint32_t a) const {
    // Adding half before the shift rounds to nearest: channel 64 at alpha 128 gives 64 * 130560 +
    // 32768, which shifts down to 128. Even channel 255 at alpha 1 fits in 32 bits, and min then
    // caps it.
    return std::min<std::uint32_t>(255, (channel * factor[a] + (1u << 15)) >> 16);
  }
};
}  // namespace

engine::Bitmap ToBitmap(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const Unpremultiply unpremultiply;
  engine::Bitmap out;
  out.width = cairo_image_surface_get_width(surface);
  out.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // The stride counts bytes and may include padding, so it is applied before the cast to pixels;
    // the output rows are packed.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint32_t* dest = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0 || a == 255) {  // fully clear or opaque pixels need no change
        dest[x] = p;
        continue;
      }
      // Undo premultiplication so blended edges keep their colour instead of a dark fringe.
      dest[x] = (a << 24) | (unpremultiply((p >> 16) & 0xff, a) << 16) | (unpremultiply((p >> 8) & 0xff, a) << 8) |
                unpremultiply(p & 0xff, a);
    }
  }
  return out;
}

Catalog MakeGameArt() {
  Catalog catalog;
  AddCardArt(catalog);
  AddProfileArt(catalog);
  AddSceneArt(catalog);
  return catalog;
}

}  // namespace art
