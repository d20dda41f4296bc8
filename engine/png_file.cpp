/*
 * Copies the caller's pixels into a cairo surface, multiplying the colours by their alpha on the
 * way, then has cairo encode that surface through WriteChunk into a stdio stream. WriteState
 * carries the stream into the callback and the system's error number back out, so a failure can be
 * reported with its real cause. Success needs both cairo's status and the stream's own flush and
 * close to be good.
 */
#include "engine/png_file.h"

#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

struct WriteState {
  std::FILE* file;
  int error;  // errno of the first failed write
};

// cairo calls this for successive pieces of the file. A short write with errno at 0 is recorded as
// EIO, so a failure here leaves a nonzero error.
cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
  auto* state = static_cast<WriteState*>(closure);
  if (std::fwrite(data, 1, length, state->file) == length) return CAIRO_STATUS_SUCCESS;
  state->error = errno != 0 ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

}  // namespace

bool WritePngFile(const void* pixels, int width, int height, std::size_t pitch, const std::filesystem::path& file,
                  std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!pixels || width <= 0 || height <= 0) return fail("the picture is empty");
  // cairo keeps premultiplied alpha.
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // cairo hands back an error surface rather than null, so only the status shows a failed
  // creation.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return fail(cairo_status_to_string(cairo_surface_status(surface.get())));
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    // Source rows advance by `pitch` and cairo's by `stride`; the two may differ through padding.
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(pixels) + y * pitch);
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = from[x];
      const std::uint32_t a = p >> 24;
      // Division truncates: 0x80FF4000 has a = 128, giving r = 128, g = 64 * 128 / 255 = 32, b =
      // 0, stored as 0x80802000.
      const std::uint32_t r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255, b = (p & 0xff) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface.get());

  // cairo only says "write error"; writing through our own file keeps the system's reason.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return fail(std::strerror(errno));
  WriteState state{out, 0};
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), WriteChunk, &state);
  if (status == CAIRO_STATUS_SUCCESS && std::fflush(out) != 0) state.error = errno;
  // The close comes first in the condition so that it runs on every path; an earlier error is kept
  // over its own.
  if (std::fclose(out) != 0 && state.error == 0) state.error = errno;
  if (status == CAIRO_STATUS_SUCCESS && state.error == 0) return true;
  std::remove(file.c_str());  // a cut picture is worse than none
  return fail(state.error != 0 ? std::strerror(state.error) : cairo_status_to_string(status));
}

}  // namespace engine
