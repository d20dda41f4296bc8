#include "engine/routine.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Waits are compared with a little slack so that 0.3 s is 18 frames of 1/60 s, not 19.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeTime = p.scheduler->Now() + seconds;
  p.wakeFrame = p.scheduler->Frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeTime = p.scheduler->Now();
  p.wakeFrame = p.scheduler->Frame() + 1;
}

void RoutineScheduler::Start(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  h.promise().scheduler = this;
  h.resume();
  if (h.done()) {
    h.destroy();
    return;
  }
  (stepping_ ? started_ : running_).push_back(h);
}

void RoutineScheduler::Step(double time, long long frame) {
  SetClock(time, frame);
  stepping_ = true;
  bool ended = false;
  // Index loop: routines started meanwhile go to `started_`, so `running_` does not move.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Routine::Handle h = running_[i];
    if (!h) continue;
    const auto& p = h.promise();
    if (frame < p.wakeFrame || time + kTimeSlack < p.wakeTime) continue;
    h.resume();
    if (h.done()) {
      h.destroy();
      running_[i] = {};
      ended = true;
    }
  }
  stepping_ = false;
  // Most frames end no routine and start none.
  if (ended) running_.erase(std::remove(running_.begin(), running_.end(), Routine::Handle{}), running_.end());
  if (!started_.empty()) {
    running_.insert(running_.end(), started_.begin(), started_.end());
    started_.clear();
  }
}

void RoutineScheduler::StopAll() {
  // Destroying a frame may run destructors that start nothing here, but keep the lists safe anyway.
  std::vector<Routine::Handle> all;
  all.swap(running_);
  all.insert(all.end(), started_.begin(), started_.end());
  started_.clear();
  for (Routine::Handle h : all) {
    if (h) h.destroy();
  }
}

double RoutineScheduler::NextWakeTime() const {
  double next = std::numeric_limits<double>::max();
  for (const auto* list : {&running_, &started_}) {
    for (Routine::Handle h : *list) {
      if (h) next = std::min(next, h.promise().wakeTime);
    }
  }
  return next;
}

}  // namespace engine
