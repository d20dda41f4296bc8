/*
 * Steps an engine clock frame by frame and checks in which frame a coroutine routine resumes, or
 * what value a tween has reached. Each test builds its own EngineFixture, starts routines or
 * tweens, and calls Frames(n) to move time on by n / 60 s. The expected frames and values
 * therefore follow from the durations: a tween of 0.27 s is over by frame 17.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine_test_support.h"

namespace {

using enginetest::EngineFixture;

// The coroutine keeps both references across its waits, so the vector and the engine must outlive
// the routine.
engine::Routine Record(std::vector<long long>& frames, engine::Engine& engine, double wait) {
  frames.push_back(engine.Frame());
  co_await engine::Wait{wait};
  frames.push_back(engine.Frame());
  co_await engine::NextFrame{};
  frames.push_back(engine.Frame());
}

TEST(Routines, RunAtOnceThenResumeAtTheDeadlineAndNextFrame) {
  struct Case {
    double wait;
    long long resumeFrame;  // started in frame 0
  };
  // A wait ends in the first frame at or past its deadline: 0.27 s is 16.2 frames, so the routine
  // resumes in frame 17. A wait of 0 still gives up the current frame and resumes in frame 1.
  for (const Case c : {Case{0.3, 18}, Case{0.0, 1}, Case{0.2, 12}, Case{0.27, 17}, Case{1.0, 60}}) {
    EngineFixture f;
    std::vector<long long> frames;
    f.Screen().StartRoutine(Record(frames, f.Engine(), c.wait));
    ASSERT_EQ(frames.size(), 1u) << "a routine runs at once until its first wait";
    f.Frames(80);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], c.resumeFrame) << "wait " << c.wait;
    EXPECT_EQ(frames[2], c.resumeFrame + 1);
  }
}

struct Alive {
  bool* flag;
  ~Alive() { *flag = false; }
};

engine::Routine Forever(bool& alive) {
  // The loop never returns, so the guard's destructor runs only when the suspended coroutine is
  // destroyed; a routine merely left unresumed would keep the flag true.
  Alive guard{&alive};
  for (;;) co_await engine::NextFrame{};
}

TEST(Routines, EndWithTheirScreen) {
  EngineFixture f;
  bool alive = true;
  f.Screen().StartRoutine(Forever(alive));
  f.Frames(3);
  EXPECT_TRUE(alive);
  f.Engine().LoadScreen("Test");
  f.Frames(1);
  EXPECT_FALSE(alive) << "loading a screen ends the old screen's routines";
}

TEST(Tweens, MoveReachesItsTargetAndCompletesOnce) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("n");
  int completed = 0;
  f.Tweens().Move(n, {2, -1, 0}, 0.27f).OnComplete([&] { ++completed; });
  // Ten frames are 0.167 s, part of the way; twenty are 0.333 s, past the end, so a callback that
  // fired again would show in the count.
  f.Frames(10);
  EXPECT_GT(n.WorldPosition().x, 0.f);
  EXPECT_LT(n.WorldPosition().x, 2.f);
  f.Frames(10);
  EXPECT_FLOAT_EQ(n.WorldPosition().x, 2.f);
  EXPECT_FLOAT_EQ(n.WorldPosition().y, -1.f);
  EXPECT_EQ(completed, 1);
}

TEST(Tweens, SequencePlaysGroupsInOrderAndCallsBackAtTheEnd) {
  EngineFixture f;
  engine::Node& n = f.Scene().Create("card");
  std::vector<std::string> events;
  auto& seq = f.Tweens().MakeSequence();
  seq.Append(f.Tweens().Scale(n, 1.4f, 0.14f));
  seq.Append(f.Tweens().Scale(n, 1.f, 0.13f));
  // Join runs beside the last appended tween: shrink and turn both start at 0.14 s and end at 0.27
  // s.
  seq.Join(f.Tweens().LocalRotate(n, 30, 0.13f));
  seq.AppendCallback([&] { events.push_back("landed"); });
  seq.OnComplete([&] { events.push_back("complete"); });
  f.Frames(8);  // 0.133 s: still growing
  EXPECT_GT(n.LocalScale().x, 1.3f);
  EXPECT_FLOAT_EQ(n.LocalRotation(), 0.f) << "the joined rotation waits for its group";
  EXPECT_TRUE(events.empty());
  f.Frames(9);  // 0.283 s: past the 0.27 s total
  EXPECT_FLOAT_EQ(n.LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(n.LocalRotation(), 30.f);
  EXPECT_EQ(events, (std::vector<std::string>{"landed", "complete"}));
}

TEST(Tweens, LoopsRestartYoyoAndIncrement) {
  EngineFixture f;
  engine::Node& restart = f.Scene().Create("restart");
  engine::Node& yoyo = f.Scene().Create("yoyo");
  engine::Node& spin = f.Scene().Create("spin");
  f.Tweens().Scale(restart, 2.f, 0.5f).SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear);
  f.Tweens().Scale(yoyo, 2.f, 0.5f).SetLoops(2, engine::LoopType::Yoyo).SetEase(engine::Ease::Linear);
  f.Tweens().Rotate(spin, 1.f, 0.05f).SetLoops(-1, engine::LoopType::Incremental);
  // One and a half loops: restart is halfway up again and yoyo halfway back down, so both read
  // 1.5. Only the reading at 1 s shows yoyo back at its start.
  f.Frames(45);  // 0.75 s
  EXPECT_NEAR(restart.LocalScale().x, 1.5f, 1e-3) << "a restart loop starts again from the start value";
  EXPECT_NEAR(yoyo.LocalScale().x, 1.5f, 1e-3) << "the second yoyo loop runs backwards";
  f.Frames(15);  // 1 s
  EXPECT_NEAR(yoyo.LocalScale().x, 1.f, 1e-3);
  EXPECT_NEAR(spin.WorldRotation(), 20.f, 1e-2) << "one degree per 0.05 s, each loop continuing from the last";
  f.Frames(60);
  EXPECT_NEAR(spin.WorldRotation(), 40.f, 1e-2);
  EXPECT_EQ(f.Tweens().Count(), 2u) << "the finite yoyo is done, the endless loops go on";
}

TEST(Tweens, KillAllStopsWithoutCompletingAndATweenEndsWithItsNode) {
  EngineFixture f;
  engine::Node& a = f.Scene().Create("a");
  engine::Node& b = f.Scene().Create("b");
  int completed = 0;
  f.Tweens().Move(a, {1, 0, 0}, 1.f).OnComplete([&] { ++completed; });
  f.Frames(2);
  f.Tweens().KillAll();
  // Twice the tween's length, so a surviving tween would have completed. The small x shows that
  // KillAll leaves the node where it stood.
  f.Frames(120);
  EXPECT_EQ(completed, 0);
  EXPECT_LT(a.WorldPosition().x, 0.5f);

  f.Tweens().FadeImage(b, 0.f, 1.f).OnComplete([&] { ++completed; });
  f.Scene().Destroy(&b);
  f.Frames(120);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(f.Tweens().Count(), 0u);
}

}  // namespace
