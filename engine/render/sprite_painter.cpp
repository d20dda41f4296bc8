#include "engine/render/sprite_painter.h"

#include <algorithm>

namespace engine::sdl {

SpritePainter::SpritePainter(const Resources& resources, float density, std::size_t workers)
    : resources_(resources), density_(density), mostWorkers_(kThreads ? workers : 0) {}

SpritePainter::~SpritePainter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void SpritePainter::Request(const std::string& path, bool urgent) {
  {
    std::lock_guard lock(mutex_);
    const auto queued = std::find(queued_.begin(), queued_.end(), path);
    if (queued != queued_.end()) {
      if (!urgent) return;
      queued_.erase(queued);
    } else if (painting_.count(path) > 0 || finished_.count(path) > 0) {
      return;
    }
    if (urgent) {
      queued_.push_front(path);
    } else {
      queued_.push_back(path);
    }
    // All workers start with the first picture asked for, before any of them paints: a thread
    // made while others map and unmap pictures' memory can wait many milliseconds for its stack.
    while (workers_.size() < mostWorkers_) workers_.emplace_back([this] { Work(); });
  }
  changed_.notify_all();
}

std::optional<std::pair<std::string, Bitmap>> SpritePainter::TakeFinished() {
  std::lock_guard lock(mutex_);
  if (mostWorkers_ == 0 && finished_.empty()) {
    if (paintedThisRound_ || queued_.empty()) {
      paintedThisRound_ = false;
      return std::nullopt;
    }
    paintedThisRound_ = true;
    std::string path = std::move(queued_.front());
    queued_.pop_front();
    Bitmap bitmap = resources_.Paint(path, density_);
    return std::make_pair(std::move(path), std::move(bitmap));
  }
  if (finished_.empty()) return std::nullopt;
  auto node = finished_.extract(finished_.begin());
  return std::make_pair(std::move(node.key()), std::move(node.mapped()));
}

std::optional<Bitmap> SpritePainter::Take(std::string_view path) {
  std::unique_lock lock(mutex_);
  const auto queued = std::find(queued_.begin(), queued_.end(), path);
  if (queued != queued_.end()) {
    // Nobody has started it: this thread paints it rather than wait its turn.
    std::string mine = std::move(*queued);
    queued_.erase(queued);
    lock.unlock();
    return resources_.Paint(mine, density_);
  }
  changed_.wait(lock, [&] { return painting_.count(path) == 0; });
  const auto finished = finished_.find(path);
  if (finished == finished_.end()) return std::nullopt;
  Bitmap bitmap = std::move(finished->second);
  finished_.erase(finished);
  return bitmap;
}

void SpritePainter::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    std::string path = std::move(queued_.front());
    queued_.pop_front();
    painting_.insert(path);
    lock.unlock();
    // Painting only reads the art's recipes, which any number of threads may do at once.
    Bitmap bitmap = resources_.Paint(path, density_);
    lock.lock();
    painting_.erase(path);
    finished_[path] = std::move(bitmap);
    changed_.notify_all();
  }
}

}  // namespace engine::sdl
