#pragma once
// Listeners of one thing that happens to a controller. The controller says what happened; the screen
// that holds it connects whoever reacts, so a controller need not know the controllers above it.
// Controllers of a screen live and die together, so a listener may hold on to another of them.

#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class Signal {
 public:
  void Listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  // Tells every listener, in the order they began to listen.
  void operator()(Args... args) const {
    for (const auto& listener : listeners_) listener(args...);
  }
  bool Heard() const { return !listeners_.empty(); }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace game
