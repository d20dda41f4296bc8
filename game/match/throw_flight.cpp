#include "game/match/throw_flight.h"

#include <utility>

namespace game {

namespace {
// A thrown card lands within this tilt and this spread around the middle point.
constexpr int kTiltMin = -30;
constexpr int kTiltMaxExclusive = 30;
constexpr float kSpreadX = 0.2f;
constexpr float kSpreadBelow = 0.2f;
// The card grows on its way and shrinks back as it lands.
constexpr float kFlightPeakScale = 1.4f;
}  // namespace

void ThrowFlight(engine::Scene& scene, engine::Tweens& tweens, engine::Random& random, engine::Node& card,
                 std::function<void()> landed) {
  const float angle = static_cast<float>(random.Range(kTiltMin, kTiltMaxExclusive));
  const float dx = random.Range(-kSpreadX, kSpreadX);
  const float dy = random.Range(0.f, kSpreadBelow);
  engine::Node* middle = scene.Find("MiddleContainer");
  const engine::Vec3 spot = middle ? middle->WorldPosition() : engine::Vec3{};
  tweens.Move(card, {spot.x - dx, spot.y - dy, spot.z}, kFlightSeconds);
  tweens.Rotate(card, angle, kFlightSeconds);
  engine::Sequence& bounce = tweens.MakeSequence();
  bounce.Append(tweens.Scale(card, kFlightPeakScale, kFlightGrowSeconds));
  bounce.Append(tweens.Scale(card, 1.f, kFlightShrinkSeconds));
  const engine::NodeRef thrown(&card);
  const engine::NodeRef pile(middle);
  bounce.OnComplete([thrown, pile, landed = std::move(landed)] {
    if (thrown && pile) thrown->SetParent(pile.get(), true);
    landed();
  });
}

}  // namespace game
