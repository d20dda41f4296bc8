#include "engine/tween.h"

#include <algorithm>
#include <utility>

namespace engine {

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

void Tween::ApplyAt(float elapsed) {
  const float duration = Duration();
  float t = duration > 0 ? elapsed / duration : 1.f;
  if (backwards_) t = 1 - t;
  Apply(ApplyEase(ease_, t));
}

float Tween::Advance(float dt) {
  if (finished_) return dt;
  if (!started_) {
    started_ = true;
    Startup();
  }
  const float duration = Duration();
  elapsed_ += dt;
  while (elapsed_ >= duration) {
    const float leftover = elapsed_ - std::max(duration, 0.f);
    ApplyAt(duration);
    ++loopsDone_;
    const bool endless = loops_ < 0;
    if ((!endless && loopsDone_ >= loops_) || duration <= 0) {
      finished_ = true;
      if (onComplete_) onComplete_();
      return leftover;
    }
    if (loopType_ == LoopType::Yoyo) backwards_ = !backwards_;
    if (loopType_ == LoopType::Incremental) Increment();
    elapsed_ = leftover;
  }
  ApplyAt(elapsed_);
  return 0;
}

void ValueTween::Startup() {
  if (Node* n = node_.get()) from_ = get_(*n);
}

void ValueTween::Apply(float t) {
  if (Node* n = node_.get()) {
    set_(*n, {Lerp(from_.x, to_.x, t), Lerp(from_.y, to_.y, t), Lerp(from_.z, to_.z, t)});
  }
}

void ValueTween::Increment() {
  const Vec3 change = to_ - from_;
  from_ = to_;
  to_ = to_ + change;
}

// ---- Sequence ----

std::shared_ptr<Tween> Sequence::Adopt(Tween& tween) {
  std::shared_ptr<Tween> owned = owner_ ? owner_->TakeOut(tween) : nullptr;
  return owned;
}

Sequence& Sequence::Append(Tween& tween) {
  auto owned = Adopt(tween);
  if (!owned) return *this;
  lastGroupStart_ = duration_;
  duration_ = lastGroupStart_ + owned->Duration();
  items_.push_back({lastGroupStart_, std::move(owned), {}});
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  auto owned = Adopt(tween);
  if (!owned) return *this;
  duration_ = std::max(duration_, lastGroupStart_ + owned->Duration());
  items_.push_back({lastGroupStart_, std::move(owned), {}});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({duration_, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  lastGroupStart_ = duration_;
  duration_ += std::max(0.f, seconds);
  return *this;
}

void Sequence::Apply(float t) {
  const float target = t * duration_;
  for (Item& item : items_) {
    if (item.done || target + 1e-6f < item.start) continue;
    if (item.tween) {
      const float before = std::max(0.f, played_ - item.start);
      const float after = std::max(0.f, target - item.start);
      if (item.tween->Orphaned()) item.tween->Kill();
      item.tween->Advance(after - before);
      item.done = item.tween->Finished();
    } else {
      item.done = true;
      if (item.callback) item.callback();
    }
  }
  played_ = target;
}

// ---- Tweens ----

Tween& Tweens::Keep(std::shared_ptr<Tween> tween) {
  Tween& ref = *tween;
  (updating_ ? added_ : running_).push_back(std::move(tween));
  return ref;
}

std::shared_ptr<Tween> Tweens::TakeOut(Tween& tween) {
  for (auto* list : {&running_, &added_}) {
    for (auto& t : *list) {
      if (t.get() == &tween) return std::exchange(t, nullptr);
    }
  }
  return nullptr;
}

namespace {
Vec3 Xyz(float v) { return {v, 0, 0}; }
}  // namespace

Tween& Tweens::Move(Node& node, Vec3 target, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, target, duration, [](Node& n) { return n.WorldPosition(); },
      [](Node& n, Vec3 v) { n.SetWorldPosition(v); }));
}

Tween& Tweens::MoveX(Node& node, float x, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(x), duration, [](Node& n) { return Xyz(n.WorldPosition().x); },
      [](Node& n, Vec3 v) {
        Vec3 p = n.WorldPosition();
        p.x = v.x;
        n.SetWorldPosition(p);
      }));
}

Tween& Tweens::MoveY(Node& node, float y, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(y), duration, [](Node& n) { return Xyz(n.WorldPosition().y); },
      [](Node& n, Vec3 v) {
        Vec3 p = n.WorldPosition();
        p.y = v.x;
        n.SetWorldPosition(p);
      }));
}

Tween& Tweens::Rotate(Node& node, float degrees, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(degrees), duration, [](Node& n) { return Xyz(n.WorldRotation()); },
      [](Node& n, Vec3 v) { n.SetWorldRotation(v.x); }));
}

Tween& Tweens::LocalRotate(Node& node, float degrees, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(degrees), duration, [](Node& n) { return Xyz(n.localRotation); },
      [](Node& n, Vec3 v) { n.localRotation = v.x; }));
}

Tween& Tweens::Scale(Node& node, Vec2 scale, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Vec3{scale.x, scale.y, 0}, duration, [](Node& n) { return Vec3{n.localScale.x, n.localScale.y, 0}; },
      [](Node& n, Vec3 v) { n.localScale = {v.x, v.y}; }));
}

Tween& Tweens::FadeImage(Node& node, float alpha, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(alpha), duration, [](Node& n) { return Xyz(n.image ? n.image->color.a : 0.f); },
      [](Node& n, Vec3 v) {
        if (n.image) n.image->color.a = v.x;
      }));
}

Tween& Tweens::FadeText(Node& node, float alpha, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(alpha), duration, [](Node& n) { return Xyz(n.text ? n.text->color.a : 0.f); },
      [](Node& n, Vec3 v) {
        if (n.text) n.text->color.a = v.x;
      }));
}

Tween& Tweens::Fill(Node& node, float amount, float duration) {
  return Keep(std::make_shared<ValueTween>(
      node, Xyz(amount), duration, [](Node& n) { return Xyz(n.image ? n.image->fill : 0.f); },
      [](Node& n, Vec3 v) {
        if (n.image) n.image->fill = std::clamp(v.x, 0.f, 1.f);
      }));
}

Sequence& Tweens::MakeSequence() {
  auto sequence = std::make_shared<Sequence>();
  sequence->owner_ = this;
  sequence->SetEase(Ease::Linear);
  return static_cast<Sequence&>(Keep(std::move(sequence)));
}

void Tweens::Update(float dt) {
  updating_ = true;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    std::shared_ptr<Tween> tween = running_[i];  // a callback may take it out meanwhile
    if (!tween) continue;
    if (tween->Orphaned()) {
      tween->Kill();
    } else {
      tween->Advance(dt);
    }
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
  if (!updating_) running_.clear();
  added_.clear();
}

}  // namespace engine
