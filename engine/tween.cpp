/*
 * Animates node values over time and plays them in sequences. Tweens::Update gives each frame to
 * the running tweens, where AdvanceAs carries the time through loops and ApplyAtAs turns it into
 * an eased fraction for the kind's own Apply. A sequence's Apply makes that fraction a playhead
 * and places its children with Seek, so their time comes from the sequence and not from Update. A
 * tween starts in the screen's lists and moves into a sequence when appended or joined. Callbacks
 * may run in mid-frame, so additions wait in a second list and removals leave empty slots.
 */
#include "engine/tween.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// How long `loops` loops of `duration` take; a count under two is one loop.
float LengthOfLoops(float duration, int loops) { return loops > 1 ? duration * static_cast<float>(loops) : duration; }
}  // namespace

// Inlined: a running tween comes here every frame.
template <class Kind>
[[gnu::always_inline]] inline void Tween::ApplyAtAs(Kind& self, float elapsed) {
  const Tween& tween = self;
  const float duration = self.Duration();
  float t = duration > 0 ? elapsed / duration : 1.f;
  // Time is mirrored before easing, so a yoyo's way back retraces the way out: a quarter into it,
  // OutQuad gets 0.75 and gives 0.9375.
  if (tween.backwards_) t = 1 - t;
  self.Apply(ApplyEase(tween.ease_, t));
}

float Tween::LengthInSequence() const { return LengthOfLoops(std::max(Duration(), 0.f), loops_); }

// Leaves elapsed_ alone; the caller shows the old loop's end before this and sets the new time
// after it.
void Tween::TurnLoop(bool forward) {
  loop_ += forward ? 1 : -1;
  backwards_ = loopType_ == LoopType::Yoyo && loop_ % 2 != 0;
  if (loopType_ == LoopType::Incremental) Increment(forward);
  LoopTurned(forward);
}

// ForgetLayout calls this again on the sequence itself, so the change climbs through however many
// sequences are nested.
void Tween::LengthChanged() {
  if (parent_) parent_->ForgetLayout();
}

void Tween::Complete() {
  finished_ = true;
  if (onComplete_) onComplete_();
}

template <class Kind>
float Tween::AdvanceAs(Kind& self, float dt) {
  Tween& tween = self;
  if (tween.finished_) return dt;
  if (!tween.started_) {
    tween.started_ = true;
    self.Startup();
  }
  const float duration = self.Duration();
  tween.elapsed_ += dt;
  // One long frame may cross several loops. With loops of 0.5 s, 0.4 s elapsed and a dt of 0.3,
  // the loop ends with 0.2 s left over, which starts the next.
  while (tween.elapsed_ >= duration) {
    const float leftover = tween.elapsed_ - std::max(duration, 0.f);
    ApplyAtAs(self, duration);
    const bool endless = tween.loops_ < 0;
    // A tween without length ends here even when endless; otherwise the leftover would never
    // shrink and this loop would not end.
    if ((!endless && tween.loop_ + 1 >= tween.loops_) || duration <= 0) {
      tween.Complete();
      return leftover;
    }
    tween.TurnLoop(true);
    tween.elapsed_ = leftover;
  }
  ApplyAtAs(self, tween.elapsed_);
  return 0;
}

template <class Kind>
void Tween::SeekAs(Kind& self, float time, bool jump) {
  Tween& tween = self;
  // Only a killed tween is barred. One that finished by itself may be sought again, since a
  // sequence playing backwards has to reopen it.
  if (tween.killed_) return;
  // Sequence::Apply reads the flag through Jumping() and passes it to its own children, so a jump
  // stays silent at every depth. The old value is put back at the end.
  const bool outerJump = std::exchange(tween.jumping_, jump);
  if (!tween.started_) {
    tween.started_ = true;
    self.Startup();
  }
  const float duration = std::max(self.Duration(), 0.f);
  const float length = LengthOfLoops(duration, tween.loops_);
  time = std::clamp(time, 0.f, length);
  // The last loop also owns the very end: with three loops of 0.5 s, time 1.5 divides to 3 but is
  // held to loop 2, at 0.5 s within it.
  const int lastLoop = std::max(tween.loops_, 1) - 1;
  // With a single loop (most tweens) there is no loop to work out.
  const int loop = lastLoop == 0 ? 0 : duration > 0 ? std::min(static_cast<int>(time / duration), lastLoop) : lastLoop;
  // Loop by loop, so that each loop shows its ends on the way (and a looped sequence calls back).
  while (tween.loop_ < loop) {
    ApplyAtAs(self, duration);
    tween.TurnLoop(true);
  }
  while (tween.loop_ > loop) {
    ApplyAtAs(self, 0);
    tween.TurnLoop(false);
  }
  tween.elapsed_ = time - static_cast<float>(loop) * duration;
  ApplyAtAs(self, tween.elapsed_);
  // Anywhere short of the end the tween counts as running again, so it can complete once more when
  // it is next played to its end.
  if (time < length) {
    tween.finished_ = false;
  } else if (jump) {
    tween.finished_ = true;
  } else if (!tween.finished_) {
    tween.Complete();
  }
  tween.jumping_ = outerJump;
}

float ValueTween::AdvanceBy(float dt) { return AdvanceAs(*this, dt); }
void ValueTween::RunFrame(float dt) {
  if (Orphaned()) {
    Kill();
  } else {
    AdvanceAs(*this, dt);
  }
}
void ValueTween::SeekTo(float time, bool jump) { SeekAs(*this, time, jump); }
float Sequence::AdvanceBy(float dt) { return AdvanceAs(*this, dt); }
void Sequence::SeekTo(float time, bool jump) { SeekAs(*this, time, jump); }

// The tween must already be owned by a shared_ptr, as those made by Tweens are; the handle does
// not keep it alive.
TweenRef::TweenRef(Tween& tween) : tween_(tween.weak_from_this()) {}

bool TweenRef::Running() const {
  const Tween* tween = get();
  return tween && !tween->Finished();
}

void TweenRef::Kill() const {
  if (Tween* tween = get()) tween->Kill();
}

void ValueTween::Startup() {
  if (Node* n = node_.get()) from_ = get_(*n);
}

void ValueTween::Apply(float t) {
  if (Node* n = node_.get()) {
    set_(*n, {Lerp(from_.x, to_.x, t), Lerp(from_.y, to_.y, t), Lerp(from_.z, to_.z, t)});
  }
}

// A tween from 0 to 10 goes on from 10 to 20; turning back restores 0 to 10.
void ValueTween::Increment(bool forward) {
  const Vec3 change = to_ - from_;
  if (forward) {
    from_ = to_;
    to_ = to_ + change;
  } else {
    to_ = from_;
    from_ = from_ - change;
  }
}

// ---- Sequence ----

namespace {
// Slack for "the playhead has reached this point", against rounding in the frame sums.
constexpr float kReachSlack = 1e-6f;
}  // namespace

// A child held elsewhere can outlive the sequence, and its next SetLoops would otherwise reach
// through a dangling parent_.
Sequence::~Sequence() {
  for (Item& item : items_) {
    if (item.tween) item.tween->parent_ = nullptr;
  }
}

// Taking the tween out of the screen's lists keeps Update from advancing it as well. The result is
// null when the tween is not in those lists, for instance because a sequence already holds it, and
// the caller then adds nothing.
std::shared_ptr<Tween> Sequence::Adopt(Tween& tween) {
  std::shared_ptr<Tween> owned = owner_ ? owner_->TakeOut(tween) : nullptr;
  if (owned) owned->parent_ = this;
  return owned;
}

void Sequence::ForgetLayout() {
  laidOut_ = false;
  LengthChanged();  // this sequence's length in the one holding it changes with it
}

Sequence& Sequence::Append(Tween& tween) {
  auto owned = Adopt(tween);
  if (!owned) return *this;
  items_.push_back({Place::NewGroup, std::move(owned), {}});
  ForgetLayout();
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  auto owned = Adopt(tween);
  if (!owned) return *this;
  items_.push_back({Place::SameGroup, std::move(owned), {}});
  ForgetLayout();
  return *this;
}

// A callback opens no group, so a tween joined after it still starts with the group before it.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({Place::AtEnd, nullptr, std::move(callback)});
  ForgetLayout();
  return *this;
}

// The gap is a group of its own: a tween joined next starts together with the gap, not after it.
Sequence& Sequence::AppendInterval(float seconds) {
  Item gap{Place::NewGroup, nullptr, {}};
  gap.interval = std::max(0.f, seconds);
  items_.push_back(std::move(gap));
  ForgetLayout();
  return *this;
}

// Appending 1 s, joining 2 s, adding a callback and appending 0.5 s gives starts of 0, 0, 2 and 2
// and a length of 2.5.
float Sequence::Layout() const {
  if (laidOut_) return duration_;
  float groupStart = 0;
  float end = 0;
  for (const Item& item : items_) {
    item.length = item.tween ? item.tween->LengthInSequence() : item.interval;
    switch (item.place) {
      case Place::NewGroup:
        groupStart = end;
        item.start = groupStart;
        end = groupStart + item.length;
        break;
      case Place::SameGroup:
        item.start = groupStart;
        end = std::max(end, groupStart + item.length);
        break;
      case Place::AtEnd:
        item.start = end;
        break;
    }
  }
  duration_ = end;
  laidOut_ = started_;
  return end;
}

// played_ is updated last because PlayBackward compares items with where the playhead stood
// before. An unmoved playhead counts as forward, so callbacks at time 0 are called on the first
// frame.
void Sequence::Apply(float t) {
  const float target = t * Layout();
  if (target >= played_) {
    PlayForward(target);
  } else {
    PlayBackward(target);
  }
  played_ = target;
}

void Sequence::PlayForward(float target) {
  bool settledSoFar = true;
  for (std::size_t i = settled_; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (target + kReachSlack < item.start) {
      settledSoFar = false;
      // Later items must still be looked at, since starts are not in order: a tween joined after a
      // callback starts before that callback.
      continue;
    }
    if (item.tween) {
      Tween& tween = *item.tween;
      if (!tween.Finished()) {
        if (tween.Orphaned()) {
          tween.Kill();
        } else {
          // Past its end the tween is put exactly at its end, whatever the rounding of the frame sums.
          const bool over = target >= item.start + item.length;
          tween.Seek(over ? item.length : target - item.start, Jumping());
        }
      }
      // settled_ may only move over an unbroken run of finished items; one still running holds it
      // back, whatever has finished behind it.
      settledSoFar = settledSoFar && tween.Finished();
    } else {
      const bool call = item.callback && !item.passed && !Jumping();
      settledSoFar = settledSoFar && (!item.callback || item.passed || call);
      if (call) {
        // Marked before the call, so that a callback leading back into this sequence does not set
        // itself off again.
        items_[i].passed = true;
        items_[i].callback();
      }
    }
    if (settledSoFar) settled_ = i + 1;
  }
}

void Sequence::PlayBackward(float target) {
  // Seeking backwards can reopen finished tweens, so none may be skipped when play next goes
  // forward.
  settled_ = 0;
  // Latest first, so that where two tweens set one value the earlier one has the last word.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    if (item.start > played_ + kReachSlack) continue;  // not reached on this loop
    if (item.tween) {
      Tween& tween = *item.tween;
      if (item.start + item.length < target) continue;  // stays at its end
      if (tween.Orphaned()) tween.Kill();
      // The time is negative once the playhead is before the item, and the seek clamps it to 0:
      // with a start of 2 and a target of 1.5 the tween rests at its start value.
      tween.Seek(target - item.start, Jumping());
    } else if (item.callback && !item.passed && !Jumping() && target <= item.start + kReachSlack) {
      item.passed = true;
      item.callback();
    }
  }
}

void Sequence::LoopTurned(bool forward) {
  settled_ = 0;
  for (Item& item : items_) item.passed = false;
  // A yoyo loop turns round where it stands; any other loop starts again from the start.
  if (Looping() == LoopType::Yoyo) return;
  if (forward) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      // Seeking a tween that has not started would make it read its start value too early. Going
      // latest first leaves the earliest tween's start value standing where several set the same
      // one.
      if (it->tween && it->tween->started_) it->tween->Seek(0, true);
    }
    played_ = 0;
  } else {
    for (Item& item : items_) {
      if (item.tween) item.tween->Seek(item.length, true);
    }
    // With the playhead at the end, the next Apply sees a smaller target and plays backwards from
    // there.
    played_ = Layout();
  }
}

// ---- Tweens ----

Tween& Tweens::Keep(std::shared_ptr<Tween> tween) {
  // During Update a new tween waits in added_, so running_ does not grow while it is walked and
  // the tween first runs on the next frame.
  Tween& ref = *tween;
  (updating_ ? added_ : running_).push_back(std::move(tween));
  return ref;
}

std::shared_ptr<Tween> Tweens::TakeOut(Tween& tween) {
  for (auto* list : {&running_, &added_}) {
    for (auto& t : *list) {
      // The slot is emptied and not erased, which keeps Update's index right when a callback
      // builds a sequence; Update sweeps it out later.
      if (t.get() == &tween) return std::exchange(t, nullptr);
    }
  }
  return nullptr;
}

namespace {
// Single values travel in x, whichever property they stand for; even MoveY's setter reads v.x.
Vec3 Xyz(float v) { return {v, 0, 0}; }
}  // namespace

Tween& Tweens::Move(Node& node, Vec3 target, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, target, duration, [](const Node& n) { return n.WorldPosition(); },
      [](Node& n, Vec3 v) { n.SetWorldPosition(v); }));
}

Tween& Tweens::MoveX(Node& node, float x, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(x), duration, [](const Node& n) { return Xyz(n.WorldPosition().x); },
      [](Node& n, Vec3 v) {
        // The position is read afresh on each write and only x replaced, so a MoveY on the same
        // node can run alongside.
        Vec3 p = n.WorldPosition();
        p.x = v.x;
        n.SetWorldPosition(p);
      }));
}

Tween& Tweens::MoveY(Node& node, float y, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(y), duration, [](const Node& n) { return Xyz(n.WorldPosition().y); },
      [](Node& n, Vec3 v) {
        Vec3 p = n.WorldPosition();
        p.y = v.x;
        n.SetWorldPosition(p);
      }));
}

// Degrees are blended as plain numbers: from 350 to 10 the node turns down through 180, not across
// 360.
Tween& Tweens::Rotate(Node& node, float degrees, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(degrees), duration, [](const Node& n) { return Xyz(n.WorldRotation()); },
      [](Node& n, Vec3 v) { n.SetWorldRotation(v.x); }));
}

Tween& Tweens::LocalRotate(Node& node, float degrees, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(degrees), duration, [](const Node& n) { return Xyz(n.LocalRotation()); },
      [](Node& n, Vec3 v) { n.SetLocalRotation(v.x); }));
}

Tween& Tweens::Scale(Node& node, Vec2 scale, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Vec3{scale.x, scale.y, 0}, duration, [](const Node& n) { return Vec3{n.LocalScale().x, n.LocalScale().y, 0}; },
      [](Node& n, Vec3 v) { n.SetLocalScale({v.x, v.y}); }));
}

// On a node without an image nothing is written, but the tween still takes its time and completes.
Tween& Tweens::FadeImage(Node& node, float alpha, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(alpha), duration, [](const Node& n) { return Xyz(n.image ? n.image->color.a : 0.f); },
      [](Node& n, Vec3 v) {
        if (n.image) n.image->color.a = v.x;
      }));
}

Tween& Tweens::FadeText(Node& node, float alpha, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(alpha), duration, [](const Node& n) { return Xyz(n.text ? n.text->color.a : 0.f); },
      [](Node& n, Vec3 v) {
        if (n.text) n.text->color.a = v.x;
      }));
}

Tween& Tweens::Fill(Node& node, float amount, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(amount), duration, [](const Node& n) { return Xyz(n.image ? n.image->fill : 0.f); },
      [](Node& n, Vec3 v) {
        // Incremental loops can run past the range: after 0 to 0.6 comes 0.6 to 1.2, which is
        // shown as 1.
        if (n.image) n.image->fill = std::clamp(v.x, 0.f, 1.f);
      }));
}

Sequence& Tweens::MakeSequence() {
  auto sequence = std::make_shared<Sequence>();
  sequence->owner_ = this;
  // Under the default OutQuad the playhead itself would be eased: halfway through a 2 s sequence
  // it would stand at 1.5 s.
  sequence->SetEase(Ease::Linear);
  return static_cast<Sequence&>(Keep(std::move(sequence)));
}

void Tweens::Update(float dt) {
  updating_ = true;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // A callback may take this tween out into a sequence meanwhile, which keeps it alive: nothing
    // lets go of a tween before the frame's tweens have all run (screens change after this).
    Tween* tween = running_[i].get();
    if (tween) tween->RunFrame(dt);
  }
  updating_ = false;
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](const auto& t) { return !t || t->Finished(); }),
                 running_.end());
  for (auto& t : added_) {
    if (t) running_.push_back(std::move(t));
  }
  added_.clear();
}

void Tweens::KillAll() {
  for (auto& t : running_) {
    if (t) t->Kill();
  }
  for (auto& t : added_) {
    if (t) t->Kill();
  }
  // During Update the list is being walked and a tween in it may be the caller, so the killed ones
  // stay until Update sweeps them.
  if (!updating_) running_.clear();
  added_.clear();
}

}  // namespace engine
