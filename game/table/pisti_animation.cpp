/*
 * Plays the pişti badge animation and books the pişti in the score state. One routine drives it in
 * two waits: the badge lands large at the collector, then flies to the scorer's icon while that
 * side's count goes up, then is destroyed. The tweens run on their own beside the routine, so the
 * waits alone decide when each stage starts.
 */
#include "game/table/pisti_animation.h"

#include <string>

#include "game/core/durations.h"
#include "game/core/sound_manager.h"

namespace game {

namespace {
// The badge lands big over the table, overshoots a little, then flies to the scorer's icon.
constexpr float kBadgeStartScale = 8.f;
constexpr float kBadgeFadeInSeconds = kDurations.pisti.badgeFadeIn;
constexpr float kBadgeLandSeconds = kDurations.pisti.badgeLand;
constexpr float kBadgeOvershootScale = 1.4f;
constexpr float kBadgeOvershootSeconds = kDurations.pisti.badgeOvershoot;
constexpr double kBadgeShowSeconds = kDurations.pisti.badgeShow;
constexpr float kBadgeFlySeconds = kDurations.pisti.badgeFly;
constexpr float kBadgeEndScale = 0.1f;
constexpr float kBadgeFadeOutSeconds = kDurations.pisti.badgeFadeOut;
constexpr double kBadgeLeaveSeconds = kDurations.pisti.badgeLeave;
// The pulse of the scorer's icon and counter.
constexpr float kPulseScale = 1.8f;
constexpr float kPulseSeconds = kDurations.pisti.pulse;
}  // namespace

// byWho is taken by value because it is read after the first wait, when a caller's string might be
// gone. Any value other than "player" scores for the opponent.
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
  // A reference into the shared score state, so the increment is the real booking and not just a
  // label change. It happens only after the first wait, so the count stays old while the badge
  // lands.
  int& pistiCount = player ? State().score.playerPistiScore : State().score.opponentPistiScore;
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

// Needs pistiAnimIcon to be set; the caller checks it.
engine::Node& PistiAnimation::LandBadge(engine::Node& collector) {
  engine::Node& badge = Scene().Instantiate(*pistiAnimIcon, collector.WorldPosition(), 0);
  badge.SetParent(&collector, true);
  badge.layer = std::string(kBadgeLayer);
  badge.order = kBadgeOrder;
  if (!badge.image) badge.image.emplace();
  badge.image->color.a = 0;
  // The fade is not part of the sequence below, so the badge becomes visible while it shrinks from
  // 8 to 1 and then swells to 1.4.
  Tw().FadeImage(badge, 1.f, kBadgeFadeInSeconds);
  badge.SetLocalScale({kBadgeStartScale, kBadgeStartScale});
  engine::Sequence& land = Tw().MakeSequence();
  land.Append(Tw().Scale(badge, 1.f, kBadgeLandSeconds));
  land.Append(Tw().Scale(badge, kBadgeOvershootScale, kBadgeOvershootSeconds));
  return badge;
}

void PistiAnimation::IndicatorScaleAnim(engine::Node* element) {
  if (!element) return;
  engine::Sequence& pulse = Tw().MakeSequence();
  pulse.Append(Tw().Scale(*element, kPulseScale, kPulseSeconds));
  pulse.Append(Tw().Scale(*element, 1.f, kPulseSeconds));
}

}  // namespace game
