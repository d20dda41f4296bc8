#pragma once
// Pixels painted by the art library and handed to a backend.

#include <cstdint>
#include <vector>

namespace engine {

// ARGB8888 pixels (0xAARRGGBB) with straight, not premultiplied, alpha; row-major, no padding.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
