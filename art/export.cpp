#include "art/export.h"

#include <string>
#include <system_error>

#include "engine/png_file.h"

namespace art {

bool WritePng(const engine::Bitmap& bitmap, const std::filesystem::path& file, std::string* why) {
  if (bitmap.Empty()) {
    if (why) *why = "the picture is empty";
    return false;
  }
  // The folder first, so that a folder that cannot be made is named for what it is.
  std::error_code folderError;
  std::filesystem::create_directories(file.parent_path(), folderError);
  if (folderError) {
    if (why) *why = "cannot make the folder " + file.parent_path().string() + ": " + folderError.message();
    return false;
  }
  return engine::WritePngFile(bitmap, file, why);
}

ExportResult ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density) {
  ExportResult result;
  for (const std::string& path : source.Paths()) {
    const std::filesystem::path file = dir / (path + ".png");
    std::string why;
    if (WritePng(source.Paint(path, density), file, &why)) {
      ++result.written;
      continue;
    }
    // The next file would fail for the same reason (a full disk, a folder that cannot be made).
    result.failed = 1;
    result.firstProblem = file.string() + ": " + why;
    break;
  }
  return result;
}

}  // namespace art
