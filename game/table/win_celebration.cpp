// The celebration of a win: the title's crowns and trumpets, the fireworks and the spinning bursts.

#include "game/core/durations.h"
#include "game/table/end_game_manager.h"

#include "engine/screen.h"

namespace game {

namespace {
constexpr double kTitleStepSeconds = kDurations.celebration.titleStep;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = kDurations.celebration.bounce;
// The fireworks go off one after the other once the popup has begun to open.
constexpr double kFirstFireworkSeconds = kDurations.celebration.firstFirework;
constexpr double kNextFireworkSeconds = kDurations.celebration.nextFirework;
// A firework bursts open from a small spark.
constexpr float kFireworkSparkScale = 0.2f;
constexpr float kFireworkOpenSeconds = kDurations.celebration.fireworkOpen;
// Each burst turns by one degree per step, for ever, the two in opposite directions.
constexpr float kBurstAStepSeconds = kDurations.celebration.burstAStep;
constexpr float kBurstBStepSeconds = kDurations.celebration.burstBStep;

void Collapse(engine::Node* node) {
  if (node) node->SetLocalScale({0, 0});
}

void Firework(engine::Screen& screen, engine::Node* firework, engine::Node* place) {
  if (!firework || !place) return;
  engine::Node& copy = screen.GetScene().Instantiate(*firework, place->WorldPosition(), 0);
  copy.SetParent(place, true);
  copy.SetActive(true);
  copy.SetLocalScale({kFireworkSparkScale, kFireworkSparkScale});
  screen.GetTweens().Scale(copy, 1.f, kFireworkOpenSeconds);
}
}  // namespace

engine::Routine WinTitleAnim(engine::Screen& screen, WinCelebration pieces, float firstWait) {
  Collapse(pieces.oliveCrown);
  Collapse(pieces.goldCrown);
  Collapse(pieces.trumpetLeft);
  Collapse(pieces.trumpetRight);
  co_await engine::Wait{firstWait};
  BounceAnims(screen.GetTweens(), pieces.oliveCrown);
  co_await engine::Wait{kTitleStepSeconds};
  BounceAnims(screen.GetTweens(), pieces.trumpetLeft);
  BounceAnims(screen.GetTweens(), pieces.trumpetRight);
  co_await engine::Wait{kTitleStepSeconds};
  BounceAnims(screen.GetTweens(), pieces.goldCrown);
}

engine::Routine ConfettiAnim(engine::Screen& screen, WinCelebration pieces) {
  co_await engine::Wait{kFirstFireworkSeconds};
  Firework(screen, pieces.firework, pieces.pos1);
  co_await engine::Wait{kNextFireworkSeconds};
  Firework(screen, pieces.firework, pieces.pos2);
  co_await engine::Wait{kNextFireworkSeconds};
  Firework(screen, pieces.firework, pieces.pos3);
}

void BurstAnim(engine::Tweens& tweens, const WinCelebration& pieces) {
  if (pieces.burstA) {
    tweens.Rotate(*pieces.burstA, 1.f, kBurstAStepSeconds).SetLoops(-1, engine::LoopType::Incremental);
  }
  if (pieces.burstB) {
    tweens.Rotate(*pieces.burstB, -1.f, kBurstBStepSeconds).SetLoops(-1, engine::LoopType::Incremental);
  }
}

void BounceAnims(engine::Tweens& tweens, engine::Node* element) {
  if (!element) return;
  engine::Sequence& bounce = tweens.MakeSequence();
  bounce.Append(tweens.Scale(*element, kBounceScale, kBounceSeconds));
  bounce.Append(tweens.Scale(*element, 1.f, kBounceSeconds));
}

}  // namespace game
