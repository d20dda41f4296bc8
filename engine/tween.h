#pragma once
// Tweens: values of nodes animated over game time. A tween takes its start value the first time
// it runs, eases out (quadratic) unless told otherwise, may loop, and calls back when complete.
// Sequences play appended groups one after the other; a tween that ends mid-frame hands the rest
// of the frame to the next group, so long chains don't drift.

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace engine {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad };
enum class LoopType { Restart, Yoyo, Incremental };

float ApplyEase(Ease ease, float t);

class Tween {
 public:
  virtual ~Tween() = default;
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // `loops` -1 repeats without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  // Length of one loop in seconds.
  virtual float Duration() const = 0;
  bool Finished() const { return finished_; }
  void Kill() { finished_ = true; }

  // Advances by `dt`; returns the time left over once the tween has completed (0 while running).
  float Advance(float dt);
  // Whether the node it animates is gone (the tween then ends without completing).
  virtual bool Orphaned() const = 0;

 protected:
  // Reads the start value; called on the first advance.
  virtual void Startup() = 0;
  // Sets the value at `t` (0 to 1, eased) of the current loop.
  virtual void Apply(float t) = 0;
  // Moves start and end by one change, for incremental loops.
  virtual void Increment() {}
  Ease ease_ = Ease::OutQuad;

 private:
  void ApplyAt(float elapsed);
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  std::function<void()> onComplete_;
  bool started_ = false;
  bool finished_ = false;
  bool backwards_ = false;
  int loopsDone_ = 0;
  float elapsed_ = 0;
};

// Animates a value of up to three components read and written through the node.
class ValueTween : public Tween {
 public:
  using Getter = std::function<Vec3(Node&)>;
  using Setter = std::function<void(Node&, Vec3)>;
  ValueTween(Node& node, Vec3 to, float duration, Getter get, Setter set)
      : node_(&node), to_(to), duration_(duration), get_(std::move(get)), set_(std::move(set)) {}
  float Duration() const override { return duration_; }
  bool Orphaned() const override { return !node_; }

 protected:
  void Startup() override;
  void Apply(float t) override;
  void Increment() override;

 private:
  NodeRef node_;
  Vec3 from_, to_;
  float duration_;
  Getter get_;
  Setter set_;
};

class Sequence : public Tween {
 public:
  // Adds a group that starts when everything before it has ended.
  Sequence& Append(Tween& tween);
  // Adds the tween to the last group, starting together with it.
  Sequence& Join(Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  float Duration() const override { return duration_; }
  bool Orphaned() const override { return false; }

  friend class Tweens;

 protected:
  void Startup() override {}
  void Apply(float t) override;

 private:
  struct Item {
    float start;
    std::shared_ptr<Tween> tween;  // null for a callback
    std::function<void()> callback;
    bool done = false;
  };
  std::shared_ptr<Tween> Adopt(Tween& tween);
  class Tweens* owner_ = nullptr;
  std::vector<Item> items_;
  float lastGroupStart_ = 0;
  float duration_ = 0;
  float played_ = 0;
};

// The tweens of one screen.
class Tweens {
 public:
  Tween& Move(Node& node, Vec3 worldTarget, float duration);
  Tween& MoveX(Node& node, float worldX, float duration);
  Tween& MoveY(Node& node, float worldY, float duration);
  Tween& Rotate(Node& node, float worldDegrees, float duration);
  Tween& LocalRotate(Node& node, float degrees, float duration);
  Tween& Scale(Node& node, Vec2 scale, float duration);
  Tween& Scale(Node& node, float scale, float duration) { return Scale(node, Vec2{scale, scale}, duration); }
  Tween& FadeImage(Node& node, float alpha, float duration);
  Tween& FadeText(Node& node, float alpha, float duration);
  Tween& Fill(Node& node, float amount, float duration);
  Sequence& MakeSequence();

  void Update(float dt);
  // Ends every tween at once without completing it.
  void KillAll();
  std::size_t Count() const { return running_.size(); }
  bool Busy() const { return !running_.empty(); }

 private:
  friend class Sequence;
  Tween& Keep(std::shared_ptr<Tween> tween);
  std::shared_ptr<Tween> TakeOut(Tween& tween);
  std::vector<std::shared_ptr<Tween>> running_;
  std::vector<std::shared_ptr<Tween>> added_;
  bool updating_ = false;
};

}  // namespace engine
