#pragma once
// Tweens: values of nodes animated over game time. A tween takes its start value the first time
// it runs, eases out (quadratic) unless told otherwise, may loop, and calls back when complete.
// Sequences play appended groups one after the other; a tween that ends mid-frame hands the rest
// of the frame to the next group (and a loop to the next loop), so long chains don't drift.
//
// Tweens belong to their screen's `Tweens` and die when they end. Whoever keeps one beyond the
// statement that made it keeps a `TweenRef`, which reads as empty once the tween is gone.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace engine {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad };
enum class LoopType { Restart, Yoyo, Incremental };

// Every running tween eases every frame, so this is kept where the compiler can inline it.
inline float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InQuad: return t * t;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // `loops` -1 repeats without end; inside a sequence an endless tween plays one loop, since the
  // sequence has to know where each group ends.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    LengthChanged();
    return *this;
  }
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  // Length of one loop in seconds.
  virtual float Duration() const = 0;
  // Length of the whole tween as a sequence plays it: every loop, or one for an endless tween.
  float LengthInSequence() const;
  bool Finished() const { return finished_; }
  // Ends the tween where it stands, without completing it.
  void Kill() {
    killed_ = true;
    finished_ = true;
  }

  // Advances by `dt`; returns the time left over once the tween has completed (0 while running).
  float Advance(float dt) { return AdvanceBy(dt); }
  // Whether the node it animates is gone (the tween then ends without completing).
  virtual bool Orphaned() const = 0;

 protected:
  // Each kind of tween runs the advance and the seek shared by all (AdvanceAs, SeekAs) compiled
  // for itself, so that the calls to its own length and value, every frame, are direct.
  virtual float AdvanceBy(float dt) = 0;
  virtual void SeekTo(float time, bool jump) = 0;
  // A frame of a screen's tweens: ends the tween if its node is gone, advances it otherwise.
  virtual void RunFrame(float dt) = 0;
  template <class Kind>
  static float AdvanceAs(Kind& self, float dt);
  template <class Kind>
  static void SeekAs(Kind& self, float time, bool jump);
  // Reads the start value; called on the first advance.
  virtual void Startup() = 0;
  // Sets the value at `t` (0 to 1, eased) of the current loop.
  virtual void Apply(float t) = 0;
  // Moves start and end on by one change (`forward`) or back by one, for incremental loops.
  virtual void Increment(bool /*forward*/) {}
  // A loop has just begun: the next one (`forward`) or, when a sequence plays backwards, the one
  // before.
  virtual void LoopTurned(bool /*forward*/) {}
  bool Jumping() const { return jumping_; }
  LoopType Looping() const { return loopType_; }
  Ease ease_ = Ease::OutQuad;

 private:
  friend class Sequence;
  friend class Tweens;
  // Puts the tween at `time` seconds from its start (clamped to its length in a sequence), going
  // loop by loop; completes when it reaches the end. How a sequence drives its tweens. A `jump`
  // (a restarting loop putting its tweens back) passes callbacks and completions by silently.
  void Seek(float time, bool jump) { SeekTo(time, jump); }
  template <class Kind>
  static void ApplyAtAs(Kind& self, float elapsed);
  void TurnLoop(bool forward);
  void Complete();
  // Tells the sequence holding this tween that its length in the sequence may have changed.
  void LengthChanged();
  class Sequence* parent_ = nullptr;  // the sequence that holds it, if any
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  std::function<void()> onComplete_;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  bool backwards_ = false;
  bool jumping_ = false;  // inside a jumping seek
  int loop_ = 0;  // the loop being played, counted from 0
  float elapsed_ = 0;  // within the current loop
};

// A kept tween that cannot dangle: empty once the tween has ended and been let go of, or its
// screen has gone. Like `NodeRef` for nodes.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Tween& tween);  // NOLINT: implicit on purpose, a made tween converts to a handle
  Tween* get() const { return tween_.lock().get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Whether the tween is still there and has not ended.
  bool Running() const;
  // Ends the tween if it is still there; does nothing otherwise.
  void Kill() const;

 private:
  std::weak_ptr<Tween> tween_;
};

// Animates a value of up to three components read and written through the node. The accessors
// are plain functions: every running tween calls its setter each frame.
class ValueTween final : public Tween {
 public:
  using Getter = Vec3 (*)(const Node&);
  using Setter = void (*)(Node&, Vec3);
  ValueTween(Node& node, Vec3 to, float duration, Getter get, Setter set)
      : node_(&node), to_(to), duration_(duration), get_(get), set_(set) {}
  float Duration() const override { return duration_; }
  bool Orphaned() const override { return !node_; }

 protected:
  float AdvanceBy(float dt) override;
  void SeekTo(float time, bool jump) override;
  void RunFrame(float dt) override;
  void Startup() override;
  void Apply(float t) override;
  void Increment(bool forward) override;

 private:
  friend class Tween;
  NodeRef node_;
  Vec3 from_, to_;
  float duration_;
  Getter get_;
  Setter set_;
};

// Groups of tweens played one after the other. A looped sequence plays every group and calls
// every callback on each loop: a restart loop puts its tweens back to their start values, a yoyo
// loop plays them backwards, and an incremental loop restarts like a restart loop.
class Sequence final : public Tween {
 public:
  Sequence() = default;
  ~Sequence() override;
  // Adds a group that starts when everything before it has ended.
  Sequence& Append(Tween& tween);
  // Adds the tween to the last group, starting together with it.
  Sequence& Join(Tween& tween);
  // Adds a callback at the current end; it is called each time a loop passes it.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  float Duration() const override { return Layout(); }
  bool Orphaned() const override { return false; }

  friend class Tweens;

 protected:
  float AdvanceBy(float dt) override;
  void SeekTo(float time, bool jump) override;
  void RunFrame(float dt) override { AdvanceBy(dt); }  // a sequence is never orphaned
  void Startup() override { laidOut_ = false; }
  void Apply(float t) override;
  void LoopTurned(bool forward) override;

 private:
  enum class Place { NewGroup, SameGroup, AtEnd };
  struct Item {
    Place place;
    std::shared_ptr<Tween> tween;  // null for a callback or an interval
    std::function<void()> callback;
    float interval = 0;
    // Laid out from the places and the tweens' lengths:
    mutable float start = 0;
    mutable float length = 0;
    bool passed = false;  // a callback already called on this loop
  };
  friend class Tween;
  std::shared_ptr<Tween> Adopt(Tween& tween);
  // Drops the kept layout, and that of every sequence holding this one.
  void ForgetLayout();
  // Works out where each item starts and returns the length of one loop. Until the sequence
  // starts it is worked out afresh each time, since a tween's loops may be set after it was
  // appended; from then on it is kept until an item is added or
  // a tween inside, however deep, changes its loops.
  float Layout() const;
  void PlayForward(float target);
  void PlayBackward(float target);
  class Tweens* owner_ = nullptr;
  std::vector<Item> items_;
  float played_ = 0;  // where the current loop stands, in seconds
  // Items before this one are done with for this loop (tweens finished, callbacks called,
  // intervals), so playing forward starts from here. Any backward play or new loop starts over.
  std::size_t settled_ = 0;
  mutable bool laidOut_ = false;
  mutable float duration_ = 0;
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
