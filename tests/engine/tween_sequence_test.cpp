// Looped sequences, looped tweens inside sequences, time carried across loop and group ends, and
// kept handles. The tweens are stepped by hand with `Update`, so one step can cross several ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"

namespace {

using enginetest::EngineFixture;
using engine::Ease;
using engine::LoopType;

// x goes 0 -> 1 over 0.5 s (linear), then "mid" is called, then y goes 0 -> 1 over 0.5 s.
engine::Sequence& TwoLegs(EngineFixture& f, engine::Node& n, std::vector<std::string>& events) {
  auto& seq = f.Tweens().MakeSequence();
  seq.Append(f.Tweens().MoveX(n, 1.f, 0.5f).SetEase(Ease::Linear));
  seq.AppendCallback([&events] { events.push_back("mid"); });
  seq.Append(f.Tweens().MoveY(n, 1.f, 0.5f).SetEase(Ease::Linear));
  seq.OnComplete([&events] { events.push_back("done"); });
  return seq;
}

TEST(TweenSequences, LoopsCallBackOnEveryLoopAndCompleteOnce) {
  struct Case {
    LoopType type;
    float secondX, secondY;  // 0.25 s into the second loop
  };
  // A restart (and an incremental sequence, which restarts) puts every tween back to its start;
  // a yoyo plays the loop backwards, undoing y first, and calls back on the backward pass too.
  for (const Case& c : {Case{LoopType::Restart, 0.5f, 0.f}, Case{LoopType::Incremental, 0.5f, 0.f},
                        Case{LoopType::Yoyo, 1.f, 0.5f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EngineFixture f;
    engine::Node& n = f.Scene().Create("n");
    std::vector<std::string> events;
    TwoLegs(f, n, events).SetLoops(3, c.type);
    f.Tweens().Update(0.75f);  // first loop, y halfway
    EXPECT_FLOAT_EQ(n.WorldPosition().x, 1.f);
    EXPECT_FLOAT_EQ(n.WorldPosition().y, 0.5f);
    f.Tweens().Update(0.5f);
    EXPECT_FLOAT_EQ(n.WorldPosition().x, c.secondX);
    EXPECT_FLOAT_EQ(n.WorldPosition().y, c.secondY);
    f.Tweens().Update(1.f);  // 0.25 s into the third loop, forwards whatever the type
    EXPECT_FLOAT_EQ(n.WorldPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(n.WorldPosition().y, 0.f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "mid"}));
    f.Tweens().Update(10.f);
    EXPECT_FLOAT_EQ(n.WorldPosition().x, 1.f);
    EXPECT_FLOAT_EQ(n.WorldPosition().y, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "mid", "mid", "done"}));
    EXPECT_EQ(f.Tweens().Count(), 0u);
  }
}

TEST(TweenSequences, OneLongStepCrossingSeveralLoopsCallsBackForEach) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  std::vector<std::string> events;
  TwoLegs(f, n, events).SetLoops(-1);
  f.Tweens().Update(3.3f);  // three whole loops, then 0.3 s into the fourth
  EXPECT_EQ(events, (std::vector<std::string>(3, "mid")));
  EXPECT_NEAR(n.WorldPosition().x, 0.6f, 1e-5);
  EXPECT_FLOAT_EQ(n.WorldPosition().y, 0.f);
  f.Tweens().Update(0.3f);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_NEAR(n.WorldPosition().y, 0.2f, 1e-5);
}

TEST(TweenSequences, LoopedTweensInsideASequencePlayEveryLoopBeforeTheNextGroup) {
  EngineFixture f;
  engine::Node& yoyo = f.Scene().Create("yoyo");
  engine::Node& restart = f.Scene().Create("restart");
  engine::Node& after = f.Scene().Create("after");
  int restartCompleted = 0;
  auto& seq = f.Tweens().MakeSequence();
  engine::Tween& there = f.Tweens().Scale(yoyo, 2.f, 0.5f).SetEase(Ease::Linear);
  seq.Append(there);
  seq.Join(f.Tweens().MoveX(restart, 1.f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++restartCompleted; }));
  seq.Append(f.Tweens().MoveX(after, 1.f, 0.5f).SetEase(Ease::Linear));
  seq.Join(f.Tweens().Scale(restart, 3.f, 0.25f).SetEase(Ease::Linear));
  there.SetLoops(2, LoopType::Yoyo);  // loops set after appending count too
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f) << "the yoyo's two loops, then the second group";
  f.Tweens().Update(0.75f);  // the yoyo on its way back, the joined move long done
  EXPECT_FLOAT_EQ(yoyo.LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(restart.WorldPosition().x, 1.f);
  EXPECT_EQ(restartCompleted, 1);
  EXPECT_FLOAT_EQ(after.WorldPosition().x, 0.f) << "the next group waits for both yoyo loops";
  f.Tweens().Update(0.5f);
  EXPECT_FLOAT_EQ(yoyo.LocalScale().x, 1.f) << "a yoyo of two loops ends where it started";
  EXPECT_FLOAT_EQ(after.WorldPosition().x, 0.5f) << "0.25 s carried into the next group";
  f.Tweens().Update(1.f);
  EXPECT_FLOAT_EQ(yoyo.LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(after.WorldPosition().x, 1.f);
  EXPECT_FLOAT_EQ(restart.LocalScale().x, 3.f);
  EXPECT_EQ(f.Tweens().Count(), 0u);
}

TEST(TweenSequences, EndlessTweenInsideASequencePlaysOneLoop) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  bool done = false;
  auto& seq = f.Tweens().MakeSequence();
  seq.Append(f.Tweens().Rotate(n, 10.f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental));
  seq.AppendCallback([&] { done = true; });
  f.Frames(30);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(n.WorldRotation(), 10.f);
  EXPECT_EQ(f.Tweens().Count(), 0u);
}

TEST(TweenSequences, LoopedSequenceInsideALoopedSequence) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  int beats = 0;
  auto& inner = f.Tweens().MakeSequence();
  inner.Append(f.Tweens().MoveX(n, 1.f, 0.1f).SetEase(Ease::Linear));
  inner.AppendCallback([&] { ++beats; });
  inner.SetLoops(2);
  auto& outer = f.Tweens().MakeSequence();
  outer.Append(inner);
  outer.AppendInterval(0.1f);
  outer.SetLoops(3);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
  f.Tweens().Update(0.45f);  // one outer loop, then 0.15 s: half way through the second inner loop
  EXPECT_EQ(beats, 3) << "a restarting loop puts its tweens back without calling anything";
  EXPECT_NEAR(n.WorldPosition().x, 0.5f, 1e-5);
  f.Tweens().Update(1.f);
  EXPECT_EQ(beats, 6);
  EXPECT_FLOAT_EQ(n.WorldPosition().x, 1.f);
}

TEST(TweenSequences, LengthsFollowChangesMadeAfterTheSequenceWasLaidOut) {
  // A sequence keeps its layout between frames; anything that lengthens a part of it, however
  // deep, has to reach the outermost sequence.
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  auto& inner = f.Tweens().MakeSequence();
  engine::Tween& first = f.Tweens().MoveX(n, 1.f, 0.1f).SetEase(Ease::Linear);
  inner.Append(first);
  auto& outer = f.Tweens().MakeSequence();
  outer.Append(inner);
  outer.AppendInterval(0.1f);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.2f);
  f.Tweens().Update(0.01f);  // started: from here on both keep their layouts
  inner.Append(f.Tweens().MoveY(n, 1.f, 0.2f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.4f) << "an item added to the inner sequence";
  first.SetLoops(3);
  EXPECT_FLOAT_EQ(outer.Duration(), 0.6f) << "loops set on a tween two levels down";
  inner.SetLoops(2);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.1f) << "loops set on the inner sequence";
  f.Tweens().Update(0.54f);  // 0.05 s into the second inner loop: its first move half way
  EXPECT_NEAR(n.WorldPosition().x, 0.5f, 1e-5);
}

TEST(TweenSequences, FrameByFrameATweenJoinedAfterACallbackStillPlaysToItsEnd) {
  // Played frame by frame, as in the game: the first tween and the callback are done with early,
  // while the tween joined after the callback (which starts with the first group) runs on.
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  std::vector<std::string> events;
  auto& seq = f.Tweens().MakeSequence();
  seq.Append(f.Tweens().MoveX(n, 1.f, 0.2f).SetEase(Ease::Linear));
  seq.AppendCallback([&] { events.push_back("x done at " + std::to_string(n.WorldPosition().x)); });
  seq.Join(f.Tweens().MoveY(n, 1.f, 0.6f).SetEase(Ease::Linear));
  seq.OnComplete([&] { events.push_back("done"); });
  for (int frame = 0; frame < 30; ++frame) f.Tweens().Update(1.f / 60);
  EXPECT_FLOAT_EQ(n.WorldPosition().x, 1.f);
  EXPECT_NEAR(n.WorldPosition().y, 0.5f / 0.6f, 1e-4);
  EXPECT_EQ(events, (std::vector<std::string>{"x done at 1.000000"}));
  for (int frame = 0; frame < 10; ++frame) f.Tweens().Update(1.f / 60);
  EXPECT_FLOAT_EQ(n.WorldPosition().y, 1.f);
  EXPECT_EQ(events, (std::vector<std::string>{"x done at 1.000000", "done"}));
}

TEST(TweenSequences, FinishedTweenHandsOnTheRestOfTheStep) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  engine::Tween& move = f.Tweens().MoveX(n, 1.f, 0.2f).SetLoops(2, LoopType::Restart);
  EXPECT_FLOAT_EQ(move.Advance(0.3f), 0.f);
  EXPECT_NEAR(move.Advance(0.15f), 0.05f, 1e-6) << "0.45 s on a tween of 0.4 s leaves 0.05 s";
  EXPECT_FLOAT_EQ(n.WorldPosition().x, 1.f);
}

TEST(TweenHandles, AKeptHandleIsSafeAfterTheTweenEnds) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  engine::Node& gone = f.Scene().Create("gone");
  auto& seq = f.Tweens().MakeSequence();
  seq.Append(f.Tweens().Scale(n, 2.f, 0.2f));
  const engine::TweenRef finished = seq;
  const engine::TweenRef killed = f.Tweens().Scale(n, 3.f, 0.6f).SetLoops(-1, LoopType::Yoyo);
  const engine::TweenRef orphaned = f.Tweens().Rotate(gone, 90.f, 1.f).SetLoops(-1);
  const engine::TweenRef cleared = f.Tweens().FadeImage(n, 0.f, 5.f);
  EXPECT_TRUE(finished.Running());
  EXPECT_TRUE(killed.Running());

  killed.Kill();
  f.Scene().Destroy(&gone);
  f.Frames(20);
  for (const engine::TweenRef* ref : {&finished, &killed, &orphaned}) {
    EXPECT_FALSE(*ref) << "an ended tween is let go of, and its handle reads as empty";
    EXPECT_FALSE(ref->Running());
    ref->Kill();  // does nothing
  }
  EXPECT_TRUE(cleared.Running());
  f.Tweens().KillAll();
  f.Frames(1);
  EXPECT_FALSE(cleared);
  EXPECT_EQ(engine::TweenRef{}.get(), nullptr);

  // A handle outlives the screen that made its tween.
  const engine::TweenRef lastScreen = f.Tweens().Scale(n, 2.f, 1.f).SetLoops(-1);
  f.Engine().LoadScreen("Test");
  f.Frames(1);
  EXPECT_FALSE(lastScreen.Running());
}

TEST(TweenHandles, ATweenInsideARunningSequenceStaysReadable) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  auto& seq = f.Tweens().MakeSequence();
  engine::Tween& grow = f.Tweens().Scale(n, 2.f, 0.1f);
  const engine::TweenRef first = grow;
  seq.Append(grow);
  seq.Append(f.Tweens().Scale(n, 1.f, 0.5f));
  f.Frames(12);
  ASSERT_TRUE(first) << "the sequence still holds its first tween";
  EXPECT_TRUE(first.get()->Finished());
  f.Frames(30);
  EXPECT_FALSE(first) << "gone with its sequence";
}

}  // namespace
