// A held clock: frames go on and take input, but game time, tweens and waits stand still until it
// runs again; a new screen lets it run.

#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace {

using enginetest::EngineFixture;

// The flag is set only after the wait ends, so it stays false for as long as the game clock has
// not moved on by a full second.
engine::Routine AfterOneSecond(bool& done) {
  co_await engine::Wait{1.0};
  done = true;
}

// Never finishes by itself. It counts after each resume, so the number is of frames that really
// reached the routine.
engine::Routine CountFrames(int& frames) {
  for (;;) {
    co_await engine::NextFrame{};
    ++frames;
  }
}

TEST(ClockHold, TimeTweensAndWaitsStandWhileFramesAndInputGoOn) {
  EngineFixture f;
  engine::Node& node = f.Scene().Create("grows");
  f.Tweens().Scale(node, 2.f, 1.f).SetEase(engine::Ease::Linear);
  bool waited = false;
  int frames = 0;
  f.Screen().StartRoutine(AfterOneSecond(waited));
  f.Screen().StartRoutine(CountFrames(frames));
  int taps = 0;
  engine::Node& button = f.Scene().Create("Close");
  button.size = {1, 1};
  button.button.emplace();
  button.button->onClick = [&] { ++taps; };

  // Thirty frames are half a second, which leaves the tween and the wait both half done when the
  // clock is held.
  f.Frames(30);
  const double time = f.Engine().Time();
  const float scale = node.LocalScale().x;
  f.Engine().HoldClock(true);
  EXPECT_FALSE(f.Engine().Busy()) << "nothing is due while the clock stands";
  f.Frames(120);
  EXPECT_DOUBLE_EQ(f.Engine().Time(), time);
  EXPECT_FLOAT_EQ(node.LocalScale().x, scale);
  EXPECT_FALSE(waited);
  // 30 frames before the hold and 120 during it make about 150; 140 leaves a little slack. Had the
  // routine stopped with the clock, the count would be near 30.
  EXPECT_GE(frames, 140) << "a routine that waits a frame still runs";
  f.Engine().TapNode("Close");
  f.Frames(1);
  EXPECT_EQ(taps, 1) << "the ad's close control still answers";

  f.Engine().HoldClock(false);
  // 30 frames before the hold and 31 now make 61, one more than a second needs, so rounding in
  // 1/60 cannot leave the wait or the tween just short.
  f.Frames(31);
  EXPECT_NEAR(f.Engine().Time(), time + 31.0 / 60, 1e-6);
  EXPECT_TRUE(waited);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2.f);

  f.Engine().HoldClock(true);
  f.Engine().LoadScreen("Test");
  f.Frames(2);
  EXPECT_FALSE(f.Engine().ClockHeld()) << "what held the clock went with its screen";
  EXPECT_GT(f.Engine().Time(), time + 31.0 / 60);
}

}  // namespace
