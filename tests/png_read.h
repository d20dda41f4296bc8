/*
 * Decodes a PNG through cairo, whose ARGB32 pixels are premultiplied native-endian words, and
 * divides the alpha back out into a bitmap with no row padding. A file cairo cannot load gives
 * nullopt.
 */
#pragma once
// Reads a PNG file back into straight-alpha ARGB8888 pixels, for tests that look at what was written.

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/bitmap.h"

namespace testpng {

inline std::optional<engine::Bitmap> ReadPng(const std::filesystem::path& file) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null, so it is released here too.
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_surface_flush(surface);
  engine::Bitmap bitmap;
  bitmap.width = cairo_image_surface_get_width(surface);
  bitmap.height = cairo_image_surface_get_height(surface);
  const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The stride is in bytes and may exceed width * 4, so rows are found by byte offset.
  const int stride = cairo_image_surface_get_stride(surface);
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t p = row[x];
      // Without an alpha channel the top byte is undefined, hence 255.
      const std::uint32_t a = hasAlpha ? p >> 24 : 255;
      // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives 16384 / 128 = 128. Zero alpha
      // would divide by zero.
      const auto straight = [a](std::uint32_t c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };
      bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] =
          (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
    }
  }
  cairo_surface_destroy(surface);
  return bitmap;
}

}  // namespace testpng
