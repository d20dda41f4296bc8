#pragma once
// Game events as JSON lines, so a whole match can be checked from outside, and the same events
// for in-process observers (the simulator counts matches, wins and pişti from them).

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace game {

class TraceObserver {
 public:
  virtual ~TraceObserver() = default;
  virtual void OnMatchStart(const std::string& /*opener*/) {}
  virtual void OnDealEnd() {}
  // A card leaves a hand for the middle.
  virtual void OnThrow(const std::string& /*side*/, const std::string& /*card*/) {}
  virtual void OnMatchEnd(const std::string& /*winner*/, int /*player*/, int /*opponent*/, int /*playerPisti*/,
                          int /*opponentPisti*/) {}
};

using TraceObservers = std::vector<TraceObserver*>;

// An observer that may end before the trace does (a screen's controller) watches through this:
// the watch ends with its holder, and does nothing when the trace has already gone.
class TraceWatch {
 public:
  TraceWatch() = default;
  TraceWatch(std::weak_ptr<TraceObservers> observers, TraceObserver* observer)
      : observers_(std::move(observers)), observer_(observer) {}
  TraceWatch(TraceWatch&& other) noexcept { *this = std::move(other); }
  TraceWatch& operator=(TraceWatch&& other) noexcept {
    End();
    observers_ = std::move(other.observers_);
    observer_ = std::exchange(other.observer_, nullptr);
    return *this;
  }
  TraceWatch(const TraceWatch&) = delete;
  TraceWatch& operator=(const TraceWatch&) = delete;
  ~TraceWatch() { End(); }

 private:
  void End() {
    if (auto list = observers_.lock()) std::erase(*list, observer_);
    observers_.reset();
  }
  std::weak_ptr<TraceObservers> observers_;
  TraceObserver* observer_ = nullptr;
};

class Trace {
 public:
  void SetSink(std::ostream* sink) { sink_ = sink; }
  // For observers that outlive the trace.
  void AddObserver(TraceObserver* observer) { observers_->push_back(observer); }
  [[nodiscard]] TraceWatch Watch(TraceObserver* observer) {
    observers_->push_back(observer);
    return TraceWatch(observers_, observer);
  }

  // `number` is the match number, given as "deal" in its readable form; the tutorial's fixed deal
  // has none.
  void MatchStart(double t, const std::string& opener, std::optional<std::uint32_t> number = std::nullopt);
  void Deal(double t, const std::vector<std::string>& middle, const std::vector<std::string>& player,
            const std::vector<std::string>& opponent);
  void Hand(double t, const std::vector<std::string>& player, const std::vector<std::string>& opponent);
  void Throw(double t, const std::string& side, const std::string& card, const std::vector<std::string>& hand,
             const std::vector<std::string>& middle);
  void Capture(double t, const std::string& side, const std::string& kind, int cards, int points);
  void DealEnd(double t, const std::string& lastTaken, int finalCards, int finalPoints, const std::string& bonus,
               int player, int opponent);
  void MatchEnd(double t, const std::string& winner, int player, int opponent, int playerPisti, int opponentPisti);

 private:
  void Write(const std::string& line);
  std::ostream* sink_ = nullptr;
  std::shared_ptr<TraceObservers> observers_ = std::make_shared<TraceObservers>();
};

}  // namespace game
