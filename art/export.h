#pragma once
// Writes painted sprites to PNG files.

#include <filesystem>
#include <string>

#include "engine/bitmap.h"
#include "engine/sprite_source.h"

namespace art {

bool WritePng(const engine::Bitmap& bitmap, const std::filesystem::path& file);
// Paints every path of `source` into `dir` as `dir/<path>.png`; returns how many files failed.
int ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density);

}  // namespace art
