/*
 * Springs popups open and shut by queueing scale tweens, while the Toggle routine orders
 * visibility and the caller's optional steps around them. Toggle chooses its branch from the
 * popup's active flag, which stays set while the popup shrinks. Node references are tested again
 * after a wait, since the nodes may have gone meanwhile.
 */
#include "game/core/popup.h"

#include <utility>

namespace game::popup {

namespace {
void SetShown(const engine::NodeRef& node, bool shown) {
  if (node) node->SetActive(shown);
}
void Run(const std::function<void()>& step) {
  if (step) step();
}
}  // namespace

void GrowIn(engine::Tweens& tweens, engine::Node& popup, const Spring& spring) {
  popup.SetLocalScale({0, 0});
  engine::Sequence& grow = tweens.MakeSequence();
  grow.Append(tweens.Scale(popup, spring.overshoot, spring.stepSeconds));
  grow.Append(tweens.Scale(popup, spring.settle, spring.stepSeconds));
  grow.Append(tweens.Scale(popup, 1.f, spring.stepSeconds));
}

void ShrinkAway(engine::Tweens& tweens, engine::Node& popup, const Spring& spring) {
  engine::Sequence& shrink = tweens.MakeSequence();
  shrink.Append(tweens.Scale(popup, spring.overshoot, spring.stepSeconds));
  shrink.Append(tweens.Scale(popup, 0.f, spring.stepSeconds));
}

// Nodes and steps are taken by value so they live in the routine across its waits; `tweens` is a
// reference and must outlive it.
engine::Routine Toggle(engine::Tweens& tweens, engine::NodeRef dimmer, engine::NodeRef popup, Spring spring,
                       Steps steps) {
  if (!popup) co_return;
  if (popup->Active()) {
    Run(steps.closing);
    ShrinkAway(tweens, *popup.get(), spring);
    // With kLobby, two steps of 0.2 s fill these 0.4 s exactly; longer steps would be cut off by
    // the hiding.
    co_await engine::Wait{kHideDelaySeconds};
    Run(steps.shrunk);
    SetShown(dimmer, false);
    SetShown(popup, false);
    Run(steps.hidden);
    co_return;
  }
  if (steps.openDelaySeconds > 0) co_await engine::Wait{steps.openDelaySeconds};
  // A dimmer without its popup would only swallow touches.
  if (!popup) co_return;
  SetShown(dimmer, true);
  SetShown(popup, true);
  popup->SetLocalScale({0, 0});
  Run(steps.opening);
  GrowIn(tweens, *popup.get(), spring);
  Run(steps.opened);
}

}  // namespace game::popup
