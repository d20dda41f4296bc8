// Pictures painted ahead for a coming screen: painted once on the workers whether or not a frame
// asks for them first, not before the frame being made has been shown, uploaded in bands over
// several frames with every row in its place, spared by the budget until the screen they were
// painted for has come, and let go when that screen has not drawn them in its first second.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <chrono>
#include <string>
#include <thread>

#include "engine/log.h"
#include "engine/render/texture_cache.h"
#include "engine/render/sdl_handles.h"
#include "engine/resources.h"

namespace {

// "Rows/N" paints N rows of 1080 pixels, each row its own colour; "Dot" one pixel.
class RowSprites : public engine::SpriteSource {
 public:
  bool Has(std::string_view path) const override { return path == "Dot" || path.rfind("Rows/", 0) == 0; }
  std::vector<std::string> Paths() const override { return {"Dot", "Rows/8"}; }
  engine::Vec2 NaturalSize(std::string_view path) const override { return {Width(path), Height(path)}; }
  engine::Bitmap Paint(std::string_view path, float density) const override {
    {
      std::lock_guard lock(mutex_);
      ++paints_[std::string(path)];
    }
    engine::Bitmap bitmap;
    bitmap.width = static_cast<int>(Width(path) * density);
    bitmap.height = static_cast<int>(Height(path) * density);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      std::fill_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width, RowColour(y));
    }
    return bitmap;
  }
  static std::uint32_t RowColour(int y) { return 0xFF000000u | static_cast<std::uint32_t>(y * 2654435761u >> 8 & 0xFFFFFFu); }
  int Paints(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return paints_.count(path) ? paints_.at(path) : 0;
  }

 private:
  static float Width(std::string_view path) { return path == "Dot" ? 1.f : 1080.f; }
  static float Height(std::string_view path) { return path == "Dot" ? 1.f : std::stof(std::string(path.substr(5))); }
  mutable std::mutex mutex_;
  mutable std::map<std::string, int> paints_;
};

class TextureAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface_);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(renderer_);
  }
  engine::sdl::TextureCache Cache(std::size_t budget = 0) {
    return engine::sdl::TextureCache(renderer_.get(), resources_, 1.f, ids_, budget);
  }
  // Frames are drawn and shown until the cache holds `count` pictures (the workers paint meanwhile).
  static int FramesUntilHeld(engine::sdl::TextureCache& cache, std::size_t count) {
    int frames = 0;
    for (; cache.Size() < count && frames < 100000; ++frames) {
      cache.FrameDrawn();
      cache.FrameShown();
      std::this_thread::yield();
    }
    return frames;
  }

  engine::Log log_;
  RowSprites sprites_;
  engine::Resources resources_{&sprites_, log_};
  engine::sdl::SurfaceHandle surface_;
  engine::sdl::RendererHandle renderer_;
  engine::sdl::TextureIds ids_;
};

TEST_F(TextureAheadTest, APictureAskedForAheadIsPaintedOnceWhenAFrameWantsItFirst) {
  auto cache = Cache();
  cache.PaintAhead({"Rows/1920", "Rows/40", "Dot"});
  // The frame takes whatever stage each is in: queued, being painted or painted.
  const std::vector<std::string_view> frame{"Rows/1920", "Rows/40"};
  cache.Prepare(frame);
  EXPECT_EQ(cache.Sprite("Rows/1920").height, 1920);
  EXPECT_EQ(cache.Sprite("Rows/40").height, 40);
  FramesUntilHeld(cache, 3);
  EXPECT_EQ(cache.Sprite("Dot").width, 1);
  cache.PaintAhead({"Rows/1920", "Dot"});  // already there: nothing is painted again
  FramesUntilHeld(cache, 4);
  for (const char* path : {"Rows/1920", "Rows/40", "Dot"}) EXPECT_EQ(sprites_.Paints(path), 1) << path;
  EXPECT_EQ(cache.Size(), 3u);
}

TEST_F(TextureAheadTest, PaintingAheadWaitsUntilTheFrameBeingMadeIsShown) {
  auto cache = Cache();
  cache.PaintAhead({"Rows/8"});
  // Drawn but not yet presented, as a new screen's first frame is: the workers keep off.
  cache.FrameDrawn();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(sprites_.Paints("Rows/8"), 0);
  cache.FrameShown();
  FramesUntilHeld(cache, 1);
  EXPECT_EQ(sprites_.Paints("Rows/8"), 1);
  EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(TextureAheadTest, ABigPictureArrivesInBandsWithEveryRowInPlace) {
  auto cache = Cache();
  // Four and a half megabytes of rows: more than a frame uploads.
  cache.PaintAhead({"Rows/1100"});
  FramesUntilHeld(cache, 1);
  ASSERT_EQ(cache.Size(), 1u);
  const engine::sdl::TextureView view = cache.Sprite("Rows/1100");
  ASSERT_NE(view.texture, nullptr);
  EXPECT_TRUE(view.opaque);
  SDL_SetTextureBlendMode(view.texture, SDL_BLENDMODE_NONE);
  const SDL_Rect own{0, 0, view.width, view.height};
  SDL_RenderCopy(renderer_.get(), view.texture, nullptr, &own);
  SDL_RenderFlush(renderer_.get());
  int wrong = 0;
  for (int y = 0; y < view.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    if ((row[540] & 0xFFFFFFu) != (RowSprites::RowColour(y) & 0xFFFFFFu)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(TextureAheadTest, TheBudgetSparesPicturesPaintedAheadUntilTheirScreenHasCome) {
  auto cache = Cache(1);  // every picture is over budget
  cache.PaintAhead({"Rows/8"});
  FramesUntilHeld(cache, 1);
  ASSERT_EQ(cache.Size(), 1u);
  for (unsigned long long i = 0; i <= engine::sdl::TextureCache::kRecentFrames; ++i) cache.FrameDrawn();
  EXPECT_EQ(cache.Size(), 1u) << "freed before its screen came";
  cache.ScreenChanged();
  for (unsigned long long i = 0; i <= engine::sdl::TextureCache::kRecentFrames; ++i) cache.FrameDrawn();
  EXPECT_EQ(cache.Size(), 0u) << "the coming screen never drew it, and the budget is spent";
  EXPECT_EQ(sprites_.Paints("Rows/8"), 1);
}

TEST_F(TextureAheadTest, PicturesTheirScreenDoesNotDrawInItsFirstSecondGo) {
  auto cache = Cache();  // a budget with room for all
  cache.PaintAhead({"Rows/8", "Rows/16"});
  FramesUntilHeld(cache, 2);
  ASSERT_EQ(cache.Size(), 2u);
  cache.ScreenChanged();
  // The screen draws one of the two, every frame.
  for (unsigned long long i = 0; i <= engine::sdl::TextureCache::kRecentFrames; ++i) {
    cache.Sprite("Rows/8");
    cache.FrameDrawn();
  }
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(cache.Sprite("Rows/8").height, 8);
  EXPECT_EQ(sprites_.Paints("Rows/8"), 1);
}

}  // namespace

// Without worker threads (a page that may not start any) the frames themselves paint what was asked
// for ahead, one picture a frame, also the frames that draw nothing: a still screen paints ahead
// for the next one.
TEST_F(TextureAheadTest, WithoutWorkersStillFramesPaintAheadOnePictureEach) {
  engine::sdl::TextureCache cache(renderer_.get(), resources_, 1.f, ids_, 0,
                                  std::make_unique<engine::sdl::SpritePainter>(resources_, 1.f, 0));
  cache.ScreenChanged();
  cache.FrameDrawn();  // the screen's first frame
  cache.FrameShown();
  cache.PaintAhead({"Rows/8", "Rows/16", "Dot"});
  cache.FrameShown();
  EXPECT_EQ(sprites_.Paints("Rows/8"), 0) << "asking paints nothing yet";
  std::vector<std::size_t> held;
  for (int frame = 0; frame < 4; ++frame) {
    cache.FrameSkipped();
    held.push_back(cache.Size());
  }
  EXPECT_EQ(held, (std::vector<std::size_t>{1, 2, 3, 3}));
  for (const char* path : {"Rows/8", "Rows/16", "Dot"}) EXPECT_EQ(sprites_.Paints(path), 1) << path;
  EXPECT_EQ(cache.Sprite("Rows/16").height, 16);
}
