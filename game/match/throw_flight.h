#pragma once
// The flight of a thrown card into the middle pile, the same for every table.

#include <functional>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/core/durations.h"

namespace game {

// Durations of the throw flight.
inline constexpr float kFlightSeconds = kDurations.flight.flight;
inline constexpr float kFlightGrowSeconds = kDurations.flight.flightGrow;
inline constexpr float kFlightShrinkSeconds = kDurations.flight.flightShrink;

// Flies the card to a spot near the middle point at a drawn tilt, growing on its way and shrinking
// back as it lands; once it lies on the pile, `landed` runs.
void ThrowFlight(engine::Scene& scene, engine::Tweens& tweens, engine::Random& random, engine::Node& card,
                 std::function<void()> landed);

}  // namespace game
