#pragma once
// The one way popups open and close. Opening shows the dimmer and the popup at scale 0 and springs
// it open: past full size, down below it, then to full size. Closing grows it a little, shrinks it
// to nothing, waits, then hides the popup and its dimmer.

#include <functional>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/core/durations.h"

namespace game::popup {

// How far a popup overshoots and dips as it springs open, and how long each step takes.
struct Spring {
  float overshoot;
  float settle;
  float stepSeconds;
};
// The lobby's popups and the popup between two deals.
inline constexpr Spring kLobby{1.2f, 0.9f, 0.2f};
// The in-match menu and its leave question.
inline constexpr Spring kTable{1.2f, 0.8f, 0.2f};
// The popups that end a match or the tutorial; they only ever open.
inline constexpr Spring kResult{1.3f, 0.8f, 0.3f};
// A closing popup is hidden once it has shrunk away.
inline constexpr double kHideDelaySeconds = kDurations.popup.hideDelay;

// Sets the popup's scale to 0 and springs it open.
void GrowIn(engine::Tweens& tweens, engine::Node& popup, const Spring& spring);
// Grows the popup to the spring's overshoot and then shrinks it to 0.
void ShrinkAway(engine::Tweens& tweens, engine::Node& popup, const Spring& spring);

// What a popup does besides springing: each step is optional.
struct Steps {
  double openDelaySeconds = 0;         // a wait before an opening popup is shown
  std::function<void()> opening;       // shown at scale 0, about to grow: fill in its texts here
  std::function<void()> opened;        // springing open
  std::function<void()> closing;       // about to shrink
  std::function<void()> shrunk;        // shrunk away, still shown
  std::function<void()> hidden;        // the popup and its dimmer are hidden
};

// Opens the popup when it is hidden, closes it when it is shown. Without its popup (missing, or gone
// during the opening delay) nothing is shown; a missing dimmer is simply left out.
engine::Routine Toggle(engine::Tweens& tweens, engine::NodeRef dimmer, engine::NodeRef popup, Spring spring,
                       Steps steps = {});

}  // namespace game::popup
