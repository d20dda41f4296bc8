// The sprite painter without worker threads (a page that may not start any): everything is
// painted on the caller's thread, pictures asked for ahead one per frame in the order asked (an
// urgent one first), a picture needed now at once, and none of them twice.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/render/sprite_painter.h"
#include "engine/resources.h"

namespace {

// Paints a 2x1 picture for any path and notes which thread painted what.
class NotedSprites : public engine::SpriteSource {
 public:
  bool Has(std::string_view) const override { return true; }
  std::vector<std::string> Paths() const override { return {}; }
  engine::Vec2 NaturalSize(std::string_view) const override { return {2.f, 1.f}; }
  engine::Bitmap Paint(std::string_view path, float) const override {
    painted.emplace_back(path);
    threads.push_back(std::this_thread::get_id());
    engine::Bitmap bitmap;
    bitmap.width = 2;
    bitmap.height = 1;
    bitmap.pixels = {0xFF000000u, 0xFFFFFFFFu};
    return bitmap;
  }
  mutable std::vector<std::string> painted;
  mutable std::vector<std::thread::id> threads;
};

class WorkerlessPainterTest : public ::testing::Test {
 protected:
  // What one frame's upload takes: TakeFinished until it finds nothing.
  std::vector<std::string> Frame() {
    std::vector<std::string> taken;
    while (auto finished = painter_.TakeFinished()) {
      EXPECT_FALSE(finished->second.Empty()) << finished->first;
      taken.push_back(finished->first);
    }
    return taken;
  }

  engine::Log log_;
  NotedSprites sprites_;
  engine::Resources resources_{&sprites_, log_};
  engine::sdl::SpritePainter painter_{resources_, 1.f, 0};
};

TEST_F(WorkerlessPainterTest, PicturesAskedAheadArePaintedOneAFrameInTheOrderAskedUrgentFirst) {
  painter_.Request("A");
  painter_.Request("B");
  painter_.Request("A");  // already asked for: not again
  painter_.Request("C", true);
  EXPECT_TRUE(sprites_.painted.empty()) << "asking paints nothing yet";

  using Frames = std::vector<std::vector<std::string>>;
  const Frames frames = {Frame(), Frame(), Frame(), Frame()};
  EXPECT_EQ(frames, (Frames{{"C"}, {"A"}, {"B"}, {}}));
  EXPECT_EQ(sprites_.painted, (std::vector<std::string>{"C", "A", "B"}));
  for (const std::thread::id thread : sprites_.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(WorkerlessPainterTest, APictureNeededNowIsPaintedAtOnceAndNotAgainLater) {
  painter_.Request("A");
  painter_.Request("B");
  const auto b = painter_.Take("B");
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->width, 2);
  EXPECT_FALSE(painter_.Take("Z").has_value()) << "a path never asked for is not the painter's";

  EXPECT_EQ(Frame(), std::vector<std::string>{"A"});
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  EXPECT_EQ(sprites_.painted, (std::vector<std::string>{"B", "A"}));
}

}  // namespace
