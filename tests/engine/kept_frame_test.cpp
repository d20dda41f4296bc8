// A frame drawn over the last one, only where the two differ, leaves the same pixels as the frame
// drawn whole; and only the changed boxes are drawn again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/damage.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_handles.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::sdl::Quad;

// A software renderer over a 1080x1920 surface, as the window's picture. (Its clipped copies are
// exact where a picture is copied at its own size, as here; the window's OpenGL clips every draw.)
struct Canvas {
  // Built in this order because the renderer draws into the surface and the scene renderer draws
  // through the renderer.
  Canvas(const engine::Resources& resources, engine::Log& log) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    scene = std::make_unique<engine::sdl::SceneRenderer>(renderer.get(), resources, log, 1.f);
  }
  // A kept frame is not cleared: the last frame's pixels stay, and the scene renderer has to
  // repaint whatever changed, including places where nothing is left to draw. A whole frame starts
  // from opaque black.
  void Draw(const engine::Scene& drawn, bool kept) {
    scene->SetFrameKept(kept);
    if (!kept) {
      SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(renderer.get());
    }
    scene->Draw(drawn, nullptr);
    // SDL may queue draw commands, and Differences reads the surface's memory directly, so they
    // must be carried out first.
    SDL_RenderFlush(renderer.get());
  }
  // Counts pixels that differ in any of their four bytes, alpha included. Rows are found by pitch,
  // which is in bytes and may be more than 4 * 1080.
  int Differences(const Canvas& other) const {
    int count = 0;
    for (int y = 0; y < 1920; ++y) {
      const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
      for (int x = 0; x < 1080; ++x) count += std::memcmp(a + 4 * x, b + 4 * x, 4) != 0 ? 1 : 0;
    }
    return count;
  }
  // Destroyed in reverse order, so the scene renderer goes before its renderer and the renderer
  // before its surface.
  engine::sdl::SurfaceHandle surface;
  engine::sdl::RendererHandle renderer;
  std::unique_ptr<engine::sdl::SceneRenderer> scene;
};

// Flat pictures named by their size in reference pixels and colour, "W/H/AARRGGBB": drawn at
// their own size they are copied pixel for pixel, as the window's sprites are.
class FlatSprites : public engine::SpriteSource {
 public:
  bool Has(std::string_view) const override { return true; }
  std::vector<std::string> Paths() const override { return {}; }
  Vec2 NaturalSize(std::string_view path) const override {
    const Parts p = Split(path);
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
  }
  engine::Bitmap Paint(std::string_view path, float density) const override {
    const Parts p = Split(path);
    engine::Bitmap bitmap;
    bitmap.width = static_cast<int>(p.width * density);
    bitmap.height = static_cast<int>(p.height * density);
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, p.colour);
    return bitmap;
  }

 private:
  struct Parts {
    int width, height;
    std::uint32_t colour;
  };
  // "230/326/FFFFFF00" has its slashes at 3 and 7 and gives 230, 326 and 0xFFFFFF00. The colour is
  // read with stoul because such a value does not fit an int. A path without numbers in these
  // places throws.
  static Parts Split(std::string_view path) {
    const std::string text(path);
    const auto first = text.find('/'), second = text.find('/', first + 1);
    return {std::stoi(text.substr(0, first)), std::stoi(text.substr(first + 1, second - first - 1)),
            static_cast<std::uint32_t>(std::stoul(text.substr(second + 1), nullptr, 16))};
  }
};

// The position is in scene units, while width and height are pixels; dividing by kPixelsPerUnit
// makes the node exactly as large as its picture. The picture's path is built from the same
// numbers, so the two cannot disagree.
Node& Flat(engine::Scene& scene, const engine::Resources& resources, const char* name, Vec2 at, int width, int height,
           std::uint32_t colour, float turn = 0) {
  Node& node = scene.Create(name);
  node.SetLocalPosition({at.x, at.y, 0});
  node.SetLocalRotation(turn);
  char path[64];
  std::snprintf(path, sizeof path, "%d/%d/%08X", width, height, colour);
  node.image = engine::Image{resources.Load(path), {1, 1, 1, 1}, 1};
  node.size = {width / engine::kPixelsPerUnit, height / engine::kPixelsPerUnit};
  return node;
}

TEST(KeptFrame, DrawingOnlyTheChangesOverTheLastFrameGivesTheWholeFramesPixels) {
  struct Change {
    const char* what;
    std::function<void(engine::Scene&)> apply;
  };
  // log and flat are declared before resources, which is given both and must not outlive them.
  engine::Log log;
  FlatSprites flat;
  const engine::Resources resources(&flat, log);
  const std::vector<Change> changes = {
      {"a card slides a little", [](engine::Scene& s) { s.Find("card")->SetLocalPosition({0.37f, -1.13f, 0}); }},
      {"a turned card turns further", [](engine::Scene& s) { s.Find("card")->SetLocalRotation(31.5f); }},
      {"a glass fades over two others", [](engine::Scene& s) { s.Find("glass")->image->color.a = 0.2f; }},
      {"a card goes", [](engine::Scene& s) { s.Find("card")->SetActive(false); }},
      {"the board is tinted", [](engine::Scene& s) { s.Find("board")->image->color = {0.2f, 0.4f, 0.9f, 1}; }},
      {"the board is cropped", [](engine::Scene& s) { s.Find("board")->image->fill = 0.4f; }},
      {"a new card comes on top",
       [&](engine::Scene& s) { Flat(s, resources, "late", {1.1f, 2.2f}, 230, 326, 0xFFFFFF00u, 12); }},
      {"the felt goes, the screen behind is black", [](engine::Scene& s) { s.Find("felt")->SetActive(false); }},
      {"two overlapping cards swap places in the order",
       [](engine::Scene& s) { s.Find("card")->SetParent(s.Find("other"), true); }},
  };
  for (const Change& change : changes) {
    // A fresh scene for each change, so that one change never builds on another and a failure
    // points to a single cause.
    engine::Scene scene;
    Flat(scene, resources, "felt", {0, 0}, 1080, 1920, 0xFF1A8033u);
    Flat(scene, resources, "board", {0, 2}, 960, 480, 0xFF996633u);
    Flat(scene, resources, "other", {0.4f, -1}, 230, 326, 0xFFE61A1Au, -8);
    Flat(scene, resources, "card", {0.3f, -1.1f}, 230, 326, 0xFFF2F2F2u, 25);
    // Alpha 0x80 makes this half transparent. Blending it a second time over kept pixels would
    // alter them, so a changed box has to be rebuilt from the bottom layer up.
    Flat(scene, resources, "glass", {0.1f, -0.6f}, 480, 288, 0x80FFFFFFu);
    Canvas kept(resources, log), whole(resources, log);
    // Gives the kept canvas its last frame. The change must come after this and before the next
    // draw, or there would be no difference to find.
    kept.Draw(scene, true);
    change.apply(scene);
    kept.Draw(scene, true);
    // The other canvas sees only the changed scene, drawn from a cleared surface, and so serves as
    // the reference.
    whole.Draw(scene, false);
    EXPECT_EQ(kept.Differences(whole), 0) << change.what;
  }
}

// A quad reduced to what the comparison test varies: its box, its texture id and whether it
// blends.
Quad At(float x, float y, float w, float h, std::uint64_t id, bool opaque = false) {
  Quad quad;
  quad.textureId = id;
  quad.destination = {x, y, w, h};
  quad.blend = !opaque;
  return quad;
}

TEST(KeptFrame, OnlyTheBoxesOfWhatChangedAreDrawnAgain) {
  const std::vector<Quad> before = {At(0, 0, 1080, 1920, 1, true), At(100, 100, 50, 50, 2), At(600, 900, 80, 80, 3),
                                    At(10, 1800, 30, 30, 4)};
  // The last argument is the margin in pixels added on each side of a changed box. Two equal
  // frames give no boxes at all.
  EXPECT_TRUE(engine::sdl::ChangedAreas(before, before, 2).empty());
  std::vector<Quad> moved = before;
  moved[1].destination.x = 110;
  // Only a colour value changes here, not the box, so a comparison of positions alone would miss
  // it.
  moved[2].a = 100;
  const auto areas = engine::sdl::ChangedAreas(before, moved, 2);
  // The slid square's old and new boxes make one; the faded one its own.
  ASSERT_EQ(areas.size(), 2u);
  // The square slides from x 100..150 to 110..160; the union is 60 by 50 at (100, 100), and 2
  // pixels on each side make 64 by 54 at (98, 98). The faded one stays 80 by 80 and grows to 84 by
  // 84.
  const SDL_Rect slid{98, 98, 64, 54}, faded{598, 898, 84, 84};
  // Looks through the whole list, so the test does not depend on the order of the areas.
  const auto has = [&](const SDL_Rect& r) {
    for (const SDL_Rect& a : areas) {
      if (a.x == r.x && a.y == r.y && a.w == r.w && a.h == r.h) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(slid));
  EXPECT_TRUE(has(faded));
  // Most of the screen changed: all of it is drawn again.
  std::vector<Quad> repainted = before;
  repainted[0].textureId = 9;
  const auto all = engine::sdl::ChangedAreas(before, repainted, 2);
  ASSERT_EQ(all.size(), 1u);
  // With its margin the full-screen box would be 1084 by 1924; the expected area shows it cut back
  // to the screen.
  EXPECT_EQ(all[0].w * all[0].h, 1080 * 1920);
}

}  // namespace
