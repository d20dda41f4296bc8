/*
 * Turns painted bitmaps into PNG files and reports each failure as text. ExportAll paints one path
 * at a time and hands the bitmap to WritePng, which copies it into a cairo surface. cairo then
 * streams the encoded bytes through WriteChunk into a stdio file, and WriteState carries the errno
 * of a failed write back to WritePng.
 */
#include "art/export.h"

#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace art {

namespace {
struct WriteState {
  std::FILE* file;
  int error;  // errno of the first failed write
};

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
  auto* state = static_cast<WriteState*>(closure);
  if (std::fwrite(data, 1, length, state->file) == length) return CAIRO_STATUS_SUCCESS;
  state->error = errno;
  return CAIRO_STATUS_WRITE_ERROR;
}
}  // namespace

bool WritePng(const engine::Bitmap& bitmap, const std::filesystem::path& file, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (bitmap.Empty()) return fail("the picture is empty");
  // The folder first, so that a folder that cannot be made is named for what it is.
  std::error_code folderError;
  std::filesystem::create_directories(file.parent_path(), folderError);
  if (folderError) return fail("cannot make the folder " + file.parent_path().string() + ": " + folderError.message());
  // cairo only says "write error"; writing through our own file keeps the system's reason.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return fail(std::strerror(errno));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
  // cairo requires a flush before direct access to the pixels and mark_dirty after it.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t p = bitmap.At(x, y);
      const std::uint32_t a = p >> 24;
      // ARGB32 holds colour premultiplied by alpha, so 0x80FF0000 (alpha 128, red 255) is stored
      // as 0x80800000. The division truncates.
      const std::uint32_t r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255, b = (p & 0xff) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  WriteState state{out, 0};
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteChunk, &state);
  cairo_surface_destroy(surface);
  // stdio buffers its output, so a full disk may only show up here. An errno already saved by
  // WriteChunk is kept, as it came first.
  const bool closed = std::fclose(out) == 0;
  if (!closed && state.error == 0) state.error = errno;
  if (status == CAIRO_STATUS_SUCCESS && closed) return true;
  // An error of 0 means that neither a write nor the close left an errno, so the reason is cairo's
  // own.
  return fail(state.error != 0 ? std::strerror(state.error) : cairo_status_to_string(status));
}

ExportResult ExportAll(const engine::SpriteSource& source, const std::filesystem::path& dir, float density) {
  ExportResult result;
  for (const std::string& path : source.Paths()) {
    // Appending to the string keeps dots in the path: "a.b" becomes "a.b.png".
    const std::filesystem::path file = dir / (path + ".png");
    std::string why;
    if (WritePng(source.Paint(path, density), file, &why)) {
      ++result.written;
      continue;
    }
    // The old count is 0 only at the first failure; later failures are counted, but their reasons
    // are dropped.
    if (result.failed++ == 0) result.firstProblem = file.string() + ": " + why;
  }
  return result;
}

}  // namespace art
