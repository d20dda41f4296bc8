#pragma once
// PNG files through cairo, for screenshots and painted sprites alike.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/bitmap.h"

namespace engine {

// Writes `height` rows of `width` ARGB8888 pixels with straight alpha, `pitch` bytes apart, as a
// PNG file. On failure nothing is left at `file` and `why` holds the system's reason.
bool WritePngFile(const void* pixels, int width, int height, std::size_t pitch, const std::filesystem::path& file,
                  std::string* why = nullptr);

inline bool WritePngFile(const Bitmap& bitmap, const std::filesystem::path& file, std::string* why = nullptr) {
  return WritePngFile(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width * sizeof(std::uint32_t), file,
                      why);
}

}  // namespace engine
