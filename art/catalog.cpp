#include "art/catalog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

void Catalog::Add(std::string path, engine::Vec2 size, Painter painter) {
  entries_.insert_or_assign(std::move(path), Entry{size, std::move(painter)});
}

bool Catalog::Has(std::string_view path) const { return entries_.find(path) != entries_.end(); }

std::vector<std::string> Catalog::Paths() const {
  std::vector<std::string> paths;
  paths.reserve(entries_.size());
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  return paths;
}

engine::Vec2 Catalog::NaturalSize(std::string_view path) const {
  auto it = entries_.find(path);
  return it == entries_.end() ? engine::Vec2{} : it->second.size;
}

engine::Bitmap Catalog::Paint(std::string_view path, float density) const {
  auto it = entries_.find(path);
  if (it == entries_.end() || density <= 0) return {};
  const auto& [size, painter] = it->second;
  const int w = std::max(1, static_cast<int>(std::ceil(size.x * density)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.y * density)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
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
