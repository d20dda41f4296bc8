#pragma once
// Paints sprites on worker threads at one density, ahead of the frame that will show them or for
// the frame that needs several at once. Only painting happens here; textures are the caller's
// (the renderer belongs to one thread). Where there are no threads (a page that is not
// cross-origin isolated) the same calls paint on the caller's thread: a picture asked for ahead
// is painted by the first TakeFinished of a frame, one a frame, so that no frame paints them all.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/bitmap.h"
#include "engine/resources.h"

namespace engine::sdl {

class SpritePainter {
 public:
  // At most this many workers paint at once, with the thread that takes a picture it needs now:
  // more would map and unmap pictures' memory so often that the frame's own thread stalls on it.
  static constexpr std::size_t kMostWorkers = 3;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kThreads = false;
#else
  static constexpr bool kThreads = true;
#endif
  // The workers a painter has by default: none where threads cannot be made.
  static std::size_t DefaultWorkers() {
    return kThreads ? std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), kMostWorkers) : 0;
  }

  // With no `workers` every picture is painted on the caller's thread.
  SpritePainter(const Resources& resources, float density, std::size_t workers = DefaultWorkers());
  ~SpritePainter();  // waits for what the workers are painting, drops what they have not started
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  // Queues the path unless it is queued, being painted or painted and not taken yet; `urgent`
  // puts it before the pictures only wanted ahead.
  void Request(const std::string& path, bool urgent = false);
  float Density() const { return density_; }
  // A picture the workers have finished, if any, with its path. Without workers the first call
  // after one that found nothing paints the next picture asked for; the next call finds nothing.
  std::optional<std::pair<std::string, Bitmap>> TakeFinished();
  // The picture of a held path, waiting for a worker that is painting it, or painted here when
  // none has started it yet; nothing for a path not held.
  std::optional<Bitmap> Take(std::string_view path);

 private:
  void Work();

  const Resources& resources_;
  float density_;
  std::size_t mostWorkers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queued_;
  std::set<std::string, std::less<>> painting_;
  std::map<std::string, Bitmap, std::less<>> finished_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  bool paintedThisRound_ = false;  // without workers: TakeFinished has painted since it last found nothing
};

}  // namespace engine::sdl
