#pragma once
// Routines: C++20 coroutines that a screen steps once per frame. A routine runs at once when it
// is started, until its first wait; `co_await Wait(s)` resumes it in the first frame at or after
// the deadline (never the same frame), `co_await NextFrame()` in the next frame.

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    double wakeTime = 0;
    long long wakeFrame = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable: resume after `seconds` of game time.
struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Awaitable: resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() { StopAll(); }

  // Runs the routine until its first wait, then keeps it for the following frames.
  void Start(Routine routine);
  // Resumes every routine that is due at `time` in frame `frame`.
  void Step(double time, long long frame);
  // Ends every routine at once (their local objects are destroyed).
  void StopAll();

  std::size_t Count() const { return running_.size() + started_.size(); }
  // The earliest game time at which some routine wants to run; a huge value when none waits.
  double NextWakeTime() const;
  double Now() const { return time_; }
  long long Frame() const { return frame_; }
  void SetClock(double time, long long frame) {
    time_ = time;
    frame_ = frame;
  }

 private:
  std::vector<Routine::Handle> running_;
  std::vector<Routine::Handle> started_;  // started during a step, joined afterwards
  bool stepping_ = false;
  double time_ = 0;
  long long frame_ = 0;
};

}  // namespace engine
