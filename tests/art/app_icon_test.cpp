// The application icon at the small sizes of menus and title bars: drawn for each size with sharp
// edges, and written into the icon theme beside the big ones.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/app_icon.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct Pixels {
  int size = 0;
  std::vector<std::uint32_t> argb;  // premultiplied, as cairo keeps them
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y * size + x)]; }
};

Pixels FromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels p;
  p.size = cairo_image_surface_get_width(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < p.size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    p.argb.insert(p.argb.end(), row, row + p.size);
  }
  return p;
}

template <class Painter>
Pixels Paint(int size, Painter paint) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  paint(cr);
  cairo_destroy(cr);
  Pixels p = FromSurface(surface);
  cairo_surface_destroy(surface);
  return p;
}

int Luma(std::uint32_t argb) {
  return static_cast<int>((((argb >> 16) & 0xff) * 3 + ((argb >> 8) & 0xff) * 6 + (argb & 0xff)) / 10);
}

// Of the neighbouring pixels inside the tile that differ at all, the share that differ by a whole
// step: a sharp drawing changes colour in one pixel, a blurred one over several.
double SharpShare(const Pixels& p) {
  int steps = 0, changes = 0;
  for (int y = 2; y < p.size - 2; ++y) {
    for (int x = 2; x < p.size - 3; ++x) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const int d = std::abs(Luma(p.At(x, y)) - Luma(p.At(x + dx, y + dy)));
        if (d > 12) ++changes;
        if (d > 96) ++steps;
      }
    }
  }
  return changes ? static_cast<double>(steps) / changes : 0;
}

TEST(SmallAppIconTest, EachSmallSizeIsDrawnSharpWhereTheBigDesignBlurs) {
  for (const int size : {16, 22, 24, 32}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(art::HasSmallAppIcon(size));
    const Pixels small = Paint(size, [&](cairo_t* cr) { art::PaintSmallAppIcon(cr, size); });
    const Pixels shrunk = Paint(size, [&](cairo_t* cr) { art::PaintAppIcon(cr, size); });
    EXPECT_GT(SharpShare(small), 0.5);
    EXPECT_LT(SharpShare(shrunk), SharpShare(small) * 0.75) << "the big design at this size is the blur";
    // The rounded tile leaves its corners clear and fills its middle.
    EXPECT_EQ(small.At(0, 0) >> 24, 0u);
    EXPECT_EQ(small.At(size - 1, size - 1) >> 24, 0u);
    EXPECT_EQ(small.At(size / 2, size / 2) >> 24, 0xffu);
    EXPECT_EQ(small.At(1, size / 2) >> 24, 0xffu) << "the rim is on the pixel grid";
  }
  EXPECT_FALSE(art::HasSmallAppIcon(48));
}

TEST(SmallAppIconTest, TheThemeGetsTheSmallDesignsBesideTheBigOnes) {
  const auto dir = std::filesystem::temp_directory_path() / ("app_icon_test_" + std::to_string(::getpid()));
  {
#ifdef __SANITIZE_ADDRESS__
    // cairo's SVG surface never frees the copies it keeps of the card pictures painted into it.
    const __lsan::ScopedDisabler cairoSvgCopies;
#endif
    ASSERT_TRUE(art::WriteIconTheme(dir, "pisti").empty());
  }
  for (const int size : art::kIconSizes) {
    SCOPED_TRACE(size);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const auto file = dir / "hicolor" / folder / "apps" / "pisti.png";
    cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS) << file;
    const Pixels written = FromSurface(read);
    cairo_surface_destroy(read);
    ASSERT_EQ(written.size, size);
    if (size > 32) continue;
    const Pixels drawn = Paint(size, [&](cairo_t* cr) { art::PaintSmallAppIcon(cr, size); });
    int differing = 0;
    for (std::size_t i = 0; i < drawn.argb.size(); ++i) differing += drawn.argb[i] != written.argb[i] ? 1 : 0;
    // PNG keeps straight alpha: only the soft pixels of the tile's corners may round differently.
    EXPECT_LE(differing, 4 * size / 4) << folder;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
