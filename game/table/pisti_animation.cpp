/*
 * Plays the show for one pişti and raises the scorer's count. PistiAnim drives it in three stages
 * separated by waits: LandBadge drops a copy of the badge at the collector, the copy flies to the
 * scorer's icon while icon and counter pulse, and the copy is destroyed. The tweens run beside the
 * routine, so the wait constants must stay longer than the tweens they cover.
 */
#include "game/table/pisti_animation.h"

#include <string>

#include "game/core/sound_manager.h"

namespace game {

namespace {
// The badge lands big over the table, overshoots a little, then flies to the scorer's icon.
constexpr float kBadgeStartScale = 8.f;
constexpr float kBadgeFadeInSeconds = 0.15f;
constexpr float kBadgeLandSeconds = 0.2f;
constexpr float kBadgeOvershootScale = 1.4f;
constexpr float kBadgeOvershootSeconds = 0.15f;
// Covers the landing and the overshoot, 0.2 + 0.15 = 0.35 s, and leaves the badge standing for
// another 0.25 s.
constexpr double kBadgeShowSeconds = 0.6;
constexpr float kBadgeFlySeconds = 0.25f;
constexpr float kBadgeEndScale = 0.1f;
constexpr float kBadgeFadeOutSeconds = 0.4f;
// Must outlast the longer of the 0.25 s flight and the 0.4 s fade, or the copy would be destroyed
// while still visible.
constexpr double kBadgeLeaveSeconds = 0.5;
// The pulse of the scorer's icon and counter.
constexpr float kPulseScale = 1.8f;
constexpr float kPulseSeconds = 0.1f;
}  // namespace

// byWho is taken by value so that the routine still owns the text after its waits. Any value other
// than "player" counts for the opponent.
engine::Routine PistiAnimation::PistiAnim(std::string byWho) {
  engine::Scene& scene = Scene();
  engine::Node* playerIcon = scene.Find("PlayerPistiIcon");
  engine::Node* opponentIcon = scene.Find("OpponentPistiIcon");
  engine::Node* playerCounter = scene.Find("PlayerPistiScore");
  engine::Node* opponentCounter = scene.Find("OpponentPistiScore");
  engine::Node* collector = scene.Find("PistiCollector");

  if (pistiAnimIcon) pistiAnimIcon->SetActive(true);
  if (auto* sound = TryGet<SoundManager>()) sound->MadePisti();
  // A table without the badge or its spot still counts the pişti.
  engine::NodeRef copy;
  if (pistiAnimIcon && collector) copy = &LandBadge(*collector);
  co_await engine::Wait{kBadgeShowSeconds};

  const bool player = byWho == "player";
  engine::Node* icon = player ? playerIcon : opponentIcon;
  if (copy && icon) Tw().Move(*copy.get(), icon->WorldPosition(), kBadgeFlySeconds);
  IndicatorScaleAnim(icon);
  int& pistiCount = player ? State().score.playerPistiScore : State().score.opponentPistiScore;
  // The score itself changes here, 0.6 s after the routine starts; code that reads it sooner still
  // sees the old count.
  ++pistiCount;
  engine::Node* counter = player ? playerCounter : opponentCounter;
  SetText(counter, std::to_string(pistiCount));
  IndicatorScaleAnim(counter);
  if (copy) {
    Tw().Scale(*copy.get(), kBadgeEndScale, kBadgeFlySeconds);
    Tw().FadeImage(*copy.get(), 0.f, kBadgeFadeOutSeconds);
  }
  co_await engine::Wait{kBadgeLeaveSeconds};

  scene.Destroy(copy.get());
}

// Needs pistiAnimIcon to be set, which the caller checks. The returned badge belongs to the scene
// until PistiAnim destroys it.
engine::Node& PistiAnimation::LandBadge(engine::Node& collector) {
  engine::Node& badge = Scene().Instantiate(*pistiAnimIcon, collector.WorldPosition(), 0);
  badge.SetParent(&collector, true);
  badge.layer = std::string(kBadgeLayer);
  badge.order = kBadgeOrder;
  // The alpha below needs an image to be written to, and it must be 0 before the fade starts so
  // that the badge comes in from invisible.
  if (!badge.image) badge.image.emplace();
  badge.image->color.a = 0;
  Tw().FadeImage(badge, 1.f, kBadgeFadeInSeconds);
  badge.SetLocalScale({kBadgeStartScale, kBadgeStartScale});
  engine::Sequence& land = Tw().MakeSequence();
  land.Append(Tw().Scale(badge, 1.f, kBadgeLandSeconds));
  land.Append(Tw().Scale(badge, kBadgeOvershootScale, kBadgeOvershootSeconds));
  return badge;
}

// Grows and shrinks in 0.1 s each. The pulse ends at scale 1 whatever the scale was before, so it
// suits elements that rest at 1.
void PistiAnimation::IndicatorScaleAnim(engine::Node* element) {
  if (!element) return;
  engine::Sequence& pulse = Tw().MakeSequence();
  pulse.Append(Tw().Scale(*element, kPulseScale, kPulseSeconds));
  pulse.Append(Tw().Scale(*element, 1.f, kPulseSeconds));
}

}  // namespace game
