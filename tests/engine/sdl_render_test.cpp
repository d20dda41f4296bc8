// Offscreen pictures of small scenes, read back from the PNG and checked at a few points.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/text_cache.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/text_layout.h"
#include "tests/png_read.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

// Pixels are 0xAARRGGBB, so 0xFF00FF00 is opaque green. These are the colours the pictures are
// painted with; the Rgb constants further down are what a screenshot should show.
constexpr std::uint32_t kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// Three flat pictures: "Halves" is green on the left and blue on the right, "Glass" is white at half alpha.
class FakeSprites : public engine::SpriteSource {
 public:
  bool Has(std::string_view path) const override { return Find(path) != nullptr; }
  std::vector<std::string> Paths() const override { return {"Test/Halves", "Test/White", "Test/Glass"}; }
  Vec2 NaturalSize(std::string_view path) const override { return Find(path) ? Find(path)->size : Vec2{}; }
  // Gives a bitmap of the sprite's size times the density, so Halves is 192 by 96 at density 1 and
  // 96 by 48 at one half. An unknown path gives an empty bitmap and is not counted.
  engine::Bitmap Paint(std::string_view path, float density) const override {
    const Sprite* sprite = Find(path);
    if (!sprite) return {};
    ++paints[std::string(path)];
    engine::Bitmap bitmap;
    bitmap.width = static_cast<int>(sprite->size.x * density);
    bitmap.height = static_cast<int>(sprite->size.y * density);
    // One factor is widened before the multiplication so that the product is not worked out in
    // int.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        // Rows follow one another without padding. With an odd width the middle column belongs to
        // the right half.
        bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] =
            x < bitmap.width / 2 ? sprite->left : sprite->right;
      }
    }
    return bitmap;
  }
  // Paints per path, by which the tests see whether a picture was kept or painted again. It is
  // mutable because Paint is const.
  mutable std::map<std::string, int> paints;

 private:
  struct Sprite {
    Vec2 size;  // reference pixels
    std::uint32_t left, right;
  };
  const Sprite* Find(std::string_view path) const {
    // Built once and not changed afterwards, so the pointers Find returns stay valid. The
    // transparent comparator lets a string_view be looked up without making a string of it.
    static const std::map<std::string, Sprite, std::less<>> kSprites = {
        {"Test/Halves", {{192, 96}, kGreen, kBlue}},
        {"Test/White", {{96, 96}, kWhite, kWhite}},
        {"Test/Glass", {{96, 96}, 0x80FFFFFFu, 0x80FFFFFFu}},
    };
    const auto it = kSprites.find(path);
    return it == kSprites.end() ? nullptr : &it->second;
  }
};

struct Rgb {
  int r, g, b;
};

// Lays out nodes in world units and looks at the result in reference pixels. Plain, Picture and
// Label add nodes, Shoot draws them and fills pixels_, and the functions below it read those
// pixels, so a test has to shoot before it probes.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("sdl_render_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // Does no harm when the folder was not made: removing a path that does not exist is not an
    // error.
    std::filesystem::remove_all(folder_);
  }

  Node& Plain(Vec2 at, Vec2 size, Color color) {
    Node& node = scene_.Create("Plain");
    node.SetLocalPosition({at.x, at.y, 0});
    node.size = size;
    // An image without a sprite is drawn as a flat rectangle of its colour.
    node.image = engine::Image{{}, color, 1};
    return node;
  }
  Node& Picture(const char* path, Vec2 at, Vec2 size) {
    // White as the tint leaves the picture's own colours as they are.
    Node& node = Plain(at, size, {1, 1, 1, 1});
    node.image->sprite = resources_.Load(path);
    return node;
  }
  Node& Label(const char* text, Vec2 at, Vec2 size, engine::TextAlign align, Color color = {1, 1, 1, 1}) {
    Node& node = scene_.Create("Label");
    node.SetLocalPosition({at.x, at.y, 0});
    node.size = size;
    node.text = engine::Text{text, color, 64, true, align};
    return node;
  }

  // Renders the scene and reads the PNG back; each pixel as 0xAARRGGBB.
  void Shoot(const Node* focused = nullptr) {
    // Numbered, so that a second shot in the same test does not write over the first.
    const auto file = folder_ / ("shot" + std::to_string(shots_++) + ".png");
    ASSERT_TRUE(offscreen_.Screenshot(scene_, focused, file)) << ::testing::PrintToString(log_.Lines());
    const auto shot = testpng::ReadPng(file);
    ASSERT_TRUE(shot) << file;
    // At works with a fixed row length of 1080, so a picture of another size would be read at the
    // wrong places.
    ASSERT_EQ(shot->width, 1080);
    ASSERT_EQ(shot->height, 1920);
    pixels_ = shot->pixels;
  }
  // There is no range check: x must be below 1080 and y below 1920. The point (540, 960) is entry
  // 960 * 1080 + 540 = 1037340.
  Rgb At(int x, int y) const {
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y) * 1080 + x];
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // At 192 pixels a unit from the middle of the screen, the world point (-1.5, 3) is read at pixel
  // (252, 384).
  Rgb AtWorld(Vec2 world) const {
    const SDL_FPoint px = engine::sdl::ToReferencePixels(world);
    return At(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  // Columns, in reference pixels, of the bright pixels between two rows.
  std::pair<int, int> BrightColumns(int top, int bottom) const {
    // Rows without a bright pixel give back (1080, -1), with first greater than last, which is how
    // a caller can tell that nothing was drawn.
    int first = 1080, last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < 1080; ++x) {
        const Rgb c = At(x, y);
        // White adds up to 765 and passes. A single pure channel gives 255 and does not, so red
        // text has to be counted in another way.
        if (c.r + c.g + c.b > 300) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first, last};
  }
  int BrightPixels(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const Rgb c = At(x, y);
        count += c.r + c.g + c.b > 300 ? 1 : 0;
      }
    }
    return count;
  }

  // The order of these members matters: the resources take the sprites and the log, and the
  // renderer takes the resources, so each must be built before the one that uses it and outlive
  // it.
  engine::Log log_;
  FakeSprites sprites_;
  engine::Resources resources_{&sprites_, log_};
  engine::Scene scene_;
  engine::sdl::OffscreenRenderer offscreen_{resources_, log_};
  std::filesystem::path folder_;
  int shots_ = 0;
  std::vector<std::uint32_t> pixels_;
};

::testing::AssertionResult Near(Rgb actual, Rgb expected) {
  // Allowed per channel, for the rounding of blended colours.
  constexpr int kTolerance = 12;
  if (std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
      std::abs(actual.b - expected.b) <= kTolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ") wanted ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreenRgb{0, 255, 0}, kBlueRgb{0, 0, 255};

TEST_F(SceneRendererTest, PicturesFollowPlacementFillAndTint) {
  Plain({-1.5f, 3}, {1, 1}, {1, 0, 0, 1});
  Picture("Test/Halves", {1.5f, 3}, {2, 1}).SetLocalRotation(90);  // counter-clockwise: the blue half goes up
  Picture("Test/Halves", {-1.5f, 0}, {2, 1}).SetLocalScale({-1, 1});
  Node& bar = Picture("Test/White", {1.5f, 0}, {2, 0.5f});
  // The bar runs from x = 0.5 to 2.5, so half of it ends at 1.5. The probes at 0.7 and 1.7 lie on
  // either side of that edge.
  bar.image->fill = 0.5f;
  bar.image->color = {1, 1, 0, 1};
  // Alpha 0x80 over black leaves 255 * 128 / 255 = 128 in each channel.
  Picture("Test/Glass", {0, -2}, {1, 1});
  Plain({1.5f, -2}, {1, 1}, {0, 0, 1, 0.5f});
  // Without size or colour the parent draws nothing and lends the child only its placement. The
  // child's (1, 0) is halved to (0.5, 0) and turned to (0, 0.5), which puts it at (-1.5, -2.5) in
  // the world; without the turn it would be at (-1, -3).
  Node& parent = Plain({-1.5f, -3}, {0, 0}, {});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({0.5f, 0.5f});
  Node& child = Plain({}, {1, 1}, {1, 0, 1, 1});
  child.SetParent(&parent, false);
  child.SetLocalPosition({1, 0, 0});
  Node& unknown = Plain({0, 3}, {1, 1}, {1, 1, 1, 1});
  // A sprite that cannot be found must leave its place black rather than fall back to the white
  // rectangle, and the log must name it.
  unknown.image->sprite = resources_.Load("Test/Missing");
  Shoot();

  const struct {
    const char* what;
    Vec2 at;
    Rgb expected;
  } probes[] = {
      {"plain rectangle's centre", {-1.5f, 3}, kRed},
      {"right of the plain rectangle", {-0.85f, 3}, kBlack},
      {"rotated picture, upper part", {1.5f, 3.6f}, kBlueRgb},
      {"rotated picture, lower part", {1.5f, 2.4f}, kGreenRgb},
      {"where the picture would reach unrotated", {2.3f, 3}, kBlack},
      {"mirrored picture, left part", {-2.0f, 0}, kBlueRgb},
      {"mirrored picture, right part", {-1.0f, 0}, kGreenRgb},
      {"half-filled bar, left half", {0.7f, 0}, {255, 255, 0}},
      {"half-filled bar, right half", {1.7f, 0}, kBlack},
      {"half-alpha picture over black", {0, -2}, {128, 128, 128}},
      {"half-alpha rectangle over black", {1.5f, -2}, {0, 0, 128}},
      {"child of a turned, halved parent", {-1.5f, -2.5f}, {255, 0, 255}},
      {"where the child would be unturned", {-1.0f, -3}, kBlack},
      {"sprite the art does not know", {0, 3}, kBlack},
  };
  for (const auto& probe : probes) EXPECT_TRUE(Near(AtWorld(probe.at), probe.expected)) << probe.what;
  EXPECT_TRUE(log_.Contains("Sprite not found: Test/Missing"));
}

TEST_F(SceneRendererTest, SpritesArePaintedOnceAcrossFrames) {
  Picture("Test/Halves", {0, 0}, {2, 1});
  // The same picture at another size has to share the one already painted.
  Picture("Test/Halves", {0, 2}, {1, 0.5f});
  Shoot();
  Picture("Test/White", {0, -2}, {1, 1});
  Shoot();
  EXPECT_EQ(sprites_.paints, (std::map<std::string, int>{{"Test/Halves", 1}, {"Test/White", 1}}));
  EXPECT_TRUE(Near(AtWorld({-0.5f, 0}), kGreenRgb));
  EXPECT_TRUE(Near(AtWorld({0, -2}), {255, 255, 255}));
}

TEST_F(SceneRendererTest, LabelsAlignInsideTheirBox) {
  // Rows 0.6 units apart; each box is 5 units (960 reference pixels) wide, from x = 60 to 1020.
  const struct {
    engine::TextAlign align;
    float y;
  } rows[] = {{engine::TextAlign::Left, 3}, {engine::TextAlign::Center, 2}, {engine::TextAlign::Right, 1}};
  for (const auto& row : rows) Label("Çığ Şüö", {0, row.y}, {5, 0.5f}, row.align);
  Shoot();
  std::vector<std::pair<int, int>> spans;
  for (const auto& row : rows) {
    // The centres are at pixel rows 384, 576 and 768, so bands of 48 rows to each side do not
    // overlap and each holds a single label.
    const int centre = static_cast<int>(engine::sdl::ToReferencePixels({0, row.y}).y);
    spans.push_back(BrightColumns(centre - 48, centre + 48));
  }
  // Rules out the empty result of BrightColumns before the edges are compared.
  ASSERT_LT(spans[0].first, spans[0].second) << "no text drawn";
  EXPECT_NEAR(spans[0].first, 60, 10);                           // left aligned
  EXPECT_NEAR((spans[1].first + spans[1].second) / 2.0, 540, 6);  // centred
  EXPECT_NEAR(spans[2].second, 1020, 10);                        // right aligned
  // The same string is as wide in every row.
  EXPECT_NEAR(spans[0].second - spans[0].first, spans[1].second - spans[1].first, 3);
  EXPECT_NEAR(spans[2].second - spans[2].first, spans[1].second - spans[1].first, 3);
}

TEST_F(SceneRendererTest, EveryTurkishLetterHasAGlyph) {
  // The message reads the optional only when the assertion fails, and in that case it holds a
  // value.
  ASSERT_FALSE(engine::TextFontProblem().has_value()) << *engine::TextFontProblem();
  for (const bool bold : {false, true}) {
    const engine::TextLayout letters("çğıİöşüÇĞÖŞÜ", {32, bold});
    EXPECT_EQ(letters.UnknownGlyphs(), 0) << "bold: " << bold;
  }
}

TEST_F(SceneRendererTest, GlyphsStandingOutOfTheLineAreDrawnWhole) {
  // The stacked marks of the Vietnamese Ấ reach far above the font's ascent, the hook of the Ĵ
  // left of its start.
  Node& label = Label("ĴẤ", {0, 0}, {5, 1.5f}, engine::TextAlign::Center);
  label.text->size = 220;
  // The same text, size and weight as the label, measured apart from the renderer to foretell
  // where its ink should be.
  const engine::TextLayout layout("ĴẤ", {220, true});
  const engine::TextBox box = layout.Logical(), ink = layout.Ink();
  // These two check the test's own ground: with a font whose marks stayed inside the box, the
  // drawing could be clipped to the box and still pass.
  ASSERT_LT(ink.y, box.y - 10) << "the marks stand out of the box";
  ASSERT_LT(ink.x, box.x - 5) << "the hook stands out of the box";
  Shoot();
  int top = 1920, left = 1080;
  for (int y = 600; y < 1320; ++y) {
    for (int x = 0; x < 1080; ++x) {
      // A rectangle of one pixel, so this asks whether that single pixel is bright.
      if (BrightPixels(x, y, x + 1, y + 1) == 0) continue;
      top = std::min(top, y);
      left = std::min(left, x);
    }
  }
  // The label's box is centred on the middle of the screen at (540, 960). The ink is measured from
  // the same origin as the box, so their difference is how far it stands out. Drawing clipped at
  // the box would miss the expected top by more than 10 pixels.
  const double boxTop = 960 - box.height / 2, boxLeft = 540 - box.width / 2;
  EXPECT_NEAR(top, boxTop + (ink.y - box.y), 1.5) << "box top " << boxTop;
  EXPECT_NEAR(left, boxLeft + (ink.x - box.x), 1.5) << "box left " << boxLeft;
}

TEST_F(SceneRendererTest, TintedLabelAndCaretOfTheFocusedField) {
  Label("ğüşiöç", {0, 3}, {5, 0.5f}, engine::TextAlign::Center, {1, 0, 0, 1});
  // The field is fully transparent and its label empty, so whatever is bright around it later can
  // only be the caret.
  Node& field = Plain({0, -3}, {4, 0.5f}, {0, 0, 0, 0});
  Node& value = Label("", {0, -3}, {4, 0.5f}, engine::TextAlign::Center);
  field.textField = engine::TextField{};
  field.textField->label = &value;

  Shoot();
  const int labelRow = static_cast<int>(engine::sdl::ToReferencePixels({0, 3}).y);
  int red = 0, other = 0;
  for (int y = labelRow - 48; y < labelRow + 48; ++y) {
    for (int x = 0; x < 1080; ++x) {
      const Rgb c = At(x, y);
      // Soft glyph edges over black are darker reds. They may miss the first count, but they add
      // no green or blue, so the second must stay at exactly zero.
      if (c.r > 200 && c.g < 30 && c.b < 30) ++red;
      if (c.g > 60 || c.b > 60) ++other;
    }
  }
  EXPECT_GT(red, 300) << "the label is drawn red";
  EXPECT_EQ(other, 0) << "and in no other colour";
  const int fieldRow = static_cast<int>(engine::sdl::ToReferencePixels({0, -3}).y);
  EXPECT_EQ(BrightPixels(440, fieldRow - 50, 640, fieldRow + 50), 0) << "no caret without focus";

  Shoot(&field);
  EXPECT_GT(BrightPixels(440, fieldRow - 50, 640, fieldRow + 50), 100) << "a caret in the focused empty field";
}

}  // namespace

// Follows one picture through three screen changes. Halves is drawn after the first change, so the
// second keeps it; it is not drawn between the second and the third, so it is gone after the
// third. White is drawn on and stays.
TEST_F(SceneRendererTest, PicturesNotDrawnSinceTheLastScreenChangeAreFreed) {
  Node& halves = Picture("Test/Halves", {0, 0}, {2, 1});
  Shoot();
  offscreen_.ScreenChanged();  // the next screen still shows it
  Shoot();
  halves.SetActive(false);
  Picture("Test/White", {0, -2}, {1, 1});
  offscreen_.ScreenChanged();  // and the one after does not
  Shoot();
  EXPECT_EQ(offscreen_.Renderer()->Sprites().Size(), 2u) << "kept for the screen after the one that drew it";
  offscreen_.ScreenChanged();
  Shoot();
  EXPECT_EQ(offscreen_.Renderer()->Sprites().Size(), 1u);
  halves.SetActive(true);
  Shoot();
  // The second paint of Halves shows that it was really freed, and the single one of White that a
  // picture in use was left alone.
  EXPECT_EQ(sprites_.paints, (std::map<std::string, int>{{"Test/Halves", 2}, {"Test/White", 1}}));
  EXPECT_TRUE(Near(AtWorld({-0.5f, 0}), kGreenRgb)) << "painted again when it comes back";
}
