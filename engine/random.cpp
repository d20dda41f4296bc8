/*
 * Each draw takes the next queued value, unchecked against the range, and asks the seeded engine
 * only when none is queued.
 */
#include "engine/random.h"

#include <cmath>

namespace engine {

bool Random::TakeScripted(double& out) {
  if (scripted_.empty()) return false;
  out = scripted_.front();
  scripted_.pop_front();
  return true;
}

int Random::Range(int min, int maxExclusive) {
  double scripted = 0;
  if (TakeScripted(scripted)) return static_cast<int>(std::lround(scripted));
  if (maxExclusive <= min) return min;
  // Widened first: INT_MAX minus INT_MIN overflows an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float maxInclusive) {
  double scripted = 0;
  if (TakeScripted(scripted)) return static_cast<float>(scripted);
  if (maxInclusive <= min) return min;
  // The top 53 bits fit a double exactly; dividing by their maximum gives 0 to 1, both included.
  const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (maxInclusive - min) * unit);
}

}  // namespace engine
