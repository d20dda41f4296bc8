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
  int failed = 0;  // 0, or 1 when the export stopped at a file it could not write
  std::string firstProblem;  // that file and the reason
};

// Paints every path of `source` into `dir` as `dir/<path>.png`, stopping at the first file that
// cannot be written (which is then not left behind).
ExportResult ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density);

}  // namespace art
