// Which quads a frame may leave out, and how much of two frames draws the same.

#include "engine/render/quad.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::sdl::Quad;

// By default quads share texture 1 and stand upright, so a test differs only in what it passes or
// changes afterwards.
Quad At(float x, float y, float w, float h, bool opaque, double angle = 0, std::uint64_t id = 1) {
  Quad quad;
  quad.textureId = id;
  quad.destination = {x, y, w, h};
  quad.angle = angle;
  quad.blend = !opaque;
  return quad;
}

// The left edge serves as a quad's name in the expectations, so the quads within a case need
// different ones.
std::vector<float> Lefts(const std::vector<Quad>& quads) {
  std::vector<float> lefts;
  for (const Quad& quad : quads) lefts.push_back(quad.destination.x);
  return lefts;
}

TEST(Quads, OnlyWhatAnOpaqueUprightQuadAboveHidesWholeIsLeftOut) {
  struct Case {
    const char* what;
    std::vector<Quad> frame;
    std::vector<float> kept;  // left edges of the quads still drawn
  };
  // Frames list quads in drawing order, later ones on top. The second case spans x from 90 to 110
  // and so passes the cover's edge at 100. The turned 10 by 10 quad has a diagonal of about 14,
  // which stays inside whichever of its points it turns about. In the last case the lower cover is
  // itself hidden and goes too.
  const Case cases[] = {
      {"inside a cover drawn later", {At(10, 10, 20, 20, false), At(0, 0, 100, 100, true)}, {0}},
      {"poking out of the cover", {At(90, 10, 20, 20, false), At(0, 0, 100, 100, true)}, {90, 0}},
      {"the cover blends", {At(10, 10, 20, 20, false), At(0, 0, 100, 100, false)}, {10, 0}},
      {"the cover is turned", {At(10, 10, 20, 20, false), At(0, 0, 100, 100, true, 30)}, {10, 0}},
      {"above the cover", {At(0, 0, 100, 100, true), At(10, 10, 20, 20, false)}, {0, 10}},
      {"turned, but inside", {At(40, 40, 10, 10, false, 45), At(0, 0, 100, 100, true)}, {0}},
      {"a cover under a cover", {At(5, 5, 50, 50, true), At(1, 1, 50, 50, false), At(0, 0, 100, 100, true)}, {0}},
  };
  for (const Case& c : cases) {
    // DropHidden removes quads in place, so it works on a copy of the constant case.
    std::vector<Quad> frame = c.frame;
    engine::sdl::DropHidden(frame);
    EXPECT_EQ(Lefts(frame), c.kept) << c.what;
  }
}

TEST(Quads, TheCommonStartEndsAtTheFirstQuadThatDrawsDifferently) {
  const std::vector<Quad> before = {At(0, 0, 100, 100, true), At(10, 10, 5, 5, false), At(20, 20, 5, 5, false)};
  std::vector<Quad> moved = before;
  // Half a unit is enough to count as different; the two quads before it still match.
  moved[2].destination.x += 0.5f;
  std::vector<Quad> faded = before;
  faded[1].a = 128;
  std::vector<Quad> repainted = before;
  repainted[0].textureId = 2;  // the same place, other pixels
  EXPECT_EQ(engine::sdl::CommonStart(before, before), 3u);
  EXPECT_EQ(engine::sdl::CommonStart(before, moved), 2u);
  EXPECT_EQ(engine::sdl::CommonStart(before, faded), 1u);
  EXPECT_EQ(engine::sdl::CommonStart(before, repainted), 0u);
  // The shorter frame sets the limit: its one quad matches and the count stops there.
  EXPECT_EQ(engine::sdl::CommonStart(before, {before[0]}), 1u);
}

}  // namespace
