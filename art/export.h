#pragma once
// Writes painted sprites to PNG files.

#include <filesystem>
#include <string>

#include "engine/bitmap.h"
#include "engine/sprite_source.h"

namespace art {

// Writes the bitmap as a PNG file, making its folder; on failure `why` says what went wrong.
bool WritePng(const engine::Bitmap& bitmap, const std::filesystem::path& file, std::string* why = nullptr);

struct ExportResult {
  int written = 0;
  int failed = 0;
  std::string firstProblem;  // the file and the reason of the first failure
};

// Paints every path of `source` into `dir` as `dir/<path>.png`.
ExportResult ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density);

}  // namespace art
