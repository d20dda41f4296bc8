#include "art/export.h"

#include <cairo.h>

#include <system_error>

namespace art {

bool WritePng(const engine::Bitmap& bitmap, const std::filesystem::path& file) {
  if (bitmap.Empty()) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t p = bitmap.At(x, y);
      const std::uint32_t a = p >> 24;
      const std::uint32_t r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255, b = (p & 0xff) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

int ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density) {
  int failed = 0;
  for (const std::string& path : source.Paths()) {
    if (!WritePng(source.Paint(path, density), dir / (path + ".png"))) ++failed;
  }
  return failed;
}

}  // namespace art
