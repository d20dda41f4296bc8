#pragma once
// The one source of chance. Tests script the exact draws they need; the rest come from the seed.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform in [min, maxInclusive].
  float Range(float min, float maxInclusive);

  // Queues values that the next draws return instead of random ones, in order; an int draw
  // takes the value as an integer. Once the queue is used up the seeded source takes over.
  void Script(std::initializer_list<double> draws) { scripted_.insert(scripted_.end(), draws); }
  void ScriptOne(double draw) { scripted_.push_back(draw); }
  std::size_t ScriptedLeft() const { return scripted_.size(); }
  void ClearScript() { scripted_.clear(); }

 private:
  bool TakeScripted(double& out);
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

}  // namespace engine
