#pragma once
// Game events as JSON lines, so a whole match can be checked from outside, and the same events
// for in-process observers (the simulator counts matches, wins and pişti from them).

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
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

class Trace {
 public:
  void SetSink(std::ostream* sink) { sink_ = sink; }
  void AddObserver(TraceObserver* observer) { observers_.push_back(observer); }
  void RemoveObserver(TraceObserver* observer) { std::erase(observers_, observer); }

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
  std::vector<TraceObserver*> observers_;
};

}  // namespace game
