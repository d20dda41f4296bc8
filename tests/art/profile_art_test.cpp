// The profile and settings pictures: every one the screens ask for exists at its size and paints
// something visible, avatars are round and tell the twenty players apart, and paired pictures
// (the two languages, sound on and off, the two game lengths) really differ.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/catalog.h"

namespace {

struct Sprite {
  std::string path;
  float width;
  float height;
};

// The expected list has 20 avatars, 5 × 3 themed pictures, 16 further icons and 6 single pictures,
// 57 in all. No path may appear twice, because the registration test compares plain counts. A
// picture added to or dropped from AddProfileArt needs the same change here.
std::vector<Sprite> ProfileSprites() {
  std::vector<Sprite> sprites;
  for (int i = 1; i <= 20; ++i)
    sprites.push_back({"Images/Avatars/" + std::to_string(i), 240, 240});
  for (const std::string colour : {"Brown", "Blue", "Red", "Gold", "Black"}) {
    sprites.push_back({"Images/GameThemes/CardContainer" + colour, 1000, 330});
    sprites.push_back({"Images/GameThemes/PlayerBar" + colour, 1040, 150});
    sprites.push_back({"Images/BigSetting/Icons/Board" + colour, 160, 160});
  }
  for (const std::string icon :
       {"ClassicCard", "NewCard", "BlueBack", "RedBack", "GoldBack", "BlackBack", "BgGreen",
        "BgBlue", "BgRed", "BgGold", "BgBlack", "End51", "End101", "Competitive", "Relax", "Expert"}) {
    sprites.push_back({"Images/BigSetting/Icons/" + icon, 160, 160});
  }
  sprites.push_back({"Images/BigSetting/ButtonTR", 260, 110});
  sprites.push_back({"Images/BigSetting/ButtonENG", 260, 110});
  sprites.push_back({"Images/SmallSetting/SmallSettingSoundOn", 130, 130});
  sprites.push_back({"Images/SmallSetting/SmallSettingSoundOff", 130, 130});
  sprites.push_back({"Images/LandingScreen/LevelUpTR", 760, 200});
  sprites.push_back({"Images/LandingScreen/LevelUpENG", 760, 200});
  return sprites;
}

// Builds a fresh catalogue on each call, so the tests share no state and can run in any order or
// alone.
art::Catalog ProfileCatalog() {
  art::Catalog catalog;
  art::AddProfileArt(catalog);
  return catalog;
}

// Pixels keep alpha in the top byte, so the shift alone leaves 0 to 255: 0x80112233 gives 0x80,
// which is 128.
std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// Any alpha above zero counts as covered, however faint. The bitmap must hold pixels, since the
// share divides by their number; the caller checks Empty() first.
double CoveredShare(const engine::Bitmap& bitmap) {
  int covered = 0;
  for (const std::uint32_t p : bitmap.pixels) covered += Alpha(p) > 0 ? 1 : 0;
  return static_cast<double>(covered) / bitmap.pixels.size();
}

// Share of pixels whose colour or coverage differs clearly between two same-sized pictures.
double DifferentShare(const engine::Bitmap& a, const engine::Bitmap& b) {
  int different = 0;
  // One index walks both pictures, so b needs at least as many pixels as a, and equal widths for
  // the same index to mean the same spot.
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    int delta = 0;
    // Sums the gaps of all four channels, alpha included, giving 0 to 1020. A gap of 12 in every
    // channel makes 48 and is still ignored as slight; 13 in every channel makes 52 and counts.
    for (const int shift : {0, 8, 16, 24}) {
      delta += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                        static_cast<int>((b.pixels[i] >> shift) & 0xff));
    }
    different += delta > 48 ? 1 : 0;
  }
  return static_cast<double>(different) / a.pixels.size();
}

TEST(ProfileArt, RegistersExactlyTheScreensPicturesAtTheirSizes) {
  const art::Catalog catalog = ProfileCatalog();
  const std::vector<Sprite> expected = ProfileSprites();
  // The expected paths are distinct, so equal counts together with the Has checks below leave no
  // room for an extra picture.
  EXPECT_EQ(catalog.Paths().size(), expected.size());
  for (const Sprite& sprite : expected) {
    SCOPED_TRACE(sprite.path);
    ASSERT_TRUE(catalog.Has(sprite.path));
    EXPECT_EQ(catalog.NaturalSize(sprite.path), (engine::Vec2{sprite.width, sprite.height}));
  }
}

TEST(ProfileArt, EveryPicturePaintsVisiblyAtFullAndHalfDensity) {
  const art::Catalog catalog = ProfileCatalog();
  for (const Sprite& sprite : ProfileSprites()) {
    SCOPED_TRACE(sprite.path);
    for (const float density : {1.0f, 0.5f}) {
      const engine::Bitmap bitmap = catalog.Paint(sprite.path, density);
      ASSERT_FALSE(bitmap.Empty());
      // All listed sides are even, so half density leaves nothing for ceil to round: a 1040 by 150
      // bar becomes 520 by 75.
      EXPECT_EQ(bitmap.width, static_cast<int>(std::ceil(sprite.width * density)));
      EXPECT_EQ(bitmap.height, static_cast<int>(std::ceil(sprite.height * density)));
      // Every picture fills a good part of its box; a painter that bails out early does not.
      EXPECT_GT(CoveredShare(bitmap), 0.3);
    }
  }
}

TEST(ProfileArt, AvatarsAreRoundPortraitsOfTwentyDifferentPlayers) {
  const art::Catalog catalog = ProfileCatalog();
  std::vector<engine::Bitmap> avatars;
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    engine::Bitmap bitmap = catalog.Paint("Images/Avatars/" + std::to_string(i), 1);
    // Stops before the fixed coordinates below are read from a picture of another width.
    ASSERT_EQ(bitmap.width, 240);
    // The corner points alone would pass for a rounded square. The points 20,20 and 219,219 lie
    // about 140 pixels from the centre at 120,120, so they demand a real circle.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {239, 0}, {0, 239}, {239, 239}, {20, 20}, {219, 219}}) {
      EXPECT_EQ(Alpha(bitmap.At(x, y)), 0u) << "outside the circle at " << x << "," << y;
    }
    // The furthest of these points is 114 pixels from the centre, so the opaque disc must reach
    // almost to the 120 pixel edge on all four sides.
    for (const auto& [x, y] : {std::pair{120, 120}, {120, 6}, {6, 120}, {233, 120}, {120, 233}}) {
      EXPECT_EQ(Alpha(bitmap.At(x, y)), 255u) << "inside the circle at " << x << "," << y;
    }
    avatars.push_back(std::move(bitmap));
  }
  // Starting b after a compares each pair once, 190 pairs for 20 avatars. Over 240 by 240 pixels,
  // a share of 0.1 asks for more than 5760 differing pixels.
  for (std::size_t a = 0; a < avatars.size(); ++a) {
    for (std::size_t b = a + 1; b < avatars.size(); ++b) {
      EXPECT_GT(DifferentShare(avatars[a], avatars[b]), 0.1)
          << "avatars " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
}

TEST(ProfileArt, PairedPicturesShowTheirDifference) {
  const art::Catalog catalog = ProfileCatalog();
  // Both pictures of a pair must have the same size, because DifferentShare compares them index by
  // index.
  const std::pair<const char*, const char*> pairs[] = {
      {"Images/BigSetting/ButtonTR", "Images/BigSetting/ButtonENG"},
      {"Images/SmallSetting/SmallSettingSoundOn", "Images/SmallSetting/SmallSettingSoundOff"},
      {"Images/LandingScreen/LevelUpTR", "Images/LandingScreen/LevelUpENG"},
      {"Images/BigSetting/Icons/End51", "Images/BigSetting/Icons/End101"},
      {"Images/BigSetting/Icons/ClassicCard", "Images/BigSetting/Icons/NewCard"},
      {"Images/BigSetting/Icons/BgGreen", "Images/BigSetting/Icons/BgBlue"},
      {"Images/BigSetting/Icons/BoardBrown", "Images/BigSetting/Icons/BoardBlack"},
      {"Images/GameThemes/PlayerBarRed", "Images/GameThemes/PlayerBarGold"},
  };
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(std::string(first) + " vs " + second);
    // The bar is lower than for avatars, as a pair may share most of its drawing. For a 160 by 160
    // icon it still means more than 512 changed pixels.
    EXPECT_GT(DifferentShare(catalog.Paint(first, 1), catalog.Paint(second, 1)), 0.02);
  }
}

// White names are written on the bar's plate, so the plate must stay dark in every theme.
TEST(ProfileArt, PlayerBarPlateIsDarkEnoughForWhiteNames) {
  const art::Catalog catalog = ProfileCatalog();
  for (const std::string colour : {"Brown", "Blue", "Red", "Gold", "Black"}) {
    SCOPED_TRACE(colour);
    const engine::Bitmap bar = catalog.Paint("Images/GameThemes/PlayerBar" + colour, 1);
    // Samples the plate at three places along the 1040 pixel width, halfway down the 150 pixel
    // height.
    for (const int x : {260, 600, 900}) {
      const std::uint32_t p = bar.At(x, 75);
      // Only an opaque pixel shows its own colour; with a lower alpha, the brightness behind the
      // name would depend on what lies under the bar.
      ASSERT_EQ(Alpha(p), 255u);
      // Weighs red, green and blue by how bright they look, scaled to 0 to 1. A grey of 114 gives
      // about 0.447 and passes, while 115 gives about 0.451 and fails.
      const double luma =
          (0.2126 * ((p >> 16) & 0xff) + 0.7152 * ((p >> 8) & 0xff) + 0.0722 * (p & 0xff)) / 255;
      EXPECT_LT(luma, 0.45) << "at x " << x;
    }
  }
}

}  // namespace
