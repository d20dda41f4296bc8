/*
 * Paints the game's screen pictures from an art::Catalog and checks the resulting pixels. One
 * table of paths, sizes and transparency needs drives the first two tests: one compares it with
 * what the catalog has registered, the other paints each entry at density 1 and samples its alpha.
 * The remaining tests paint particular pictures, the three-card marker, the felt and the charts,
 * and measure colour or position at chosen points. The catalog is shared by the whole suite and
 * filled once before the first test; the tests only query it and paint from it, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "art/catalog.h"

namespace {

// What the screens rely on beyond "something is painted there".
enum class Look {
  // Only the size and the minimum of visible pixels are checked.
  Any,
  Opaque,       // covers the whole screen: no holes
  ClearCorners, // laid over other pictures: the corners must stay see-through
  // Sampled at the middle and a third of the way down; the corners are not looked at.
  ClearCentre,  // a frame or ring around an avatar, which must show through the middle
};

// Width and height are the natural size, which at density 1 is also the bitmap's size in pixels.
struct Expected {
  const char* path;
  float width, height;
  Look look;
};

// This list has to match the catalog exactly, so adding, removing or resizing a scene picture
// means changing it here too. The two Stats entries carry sample data in their paths. The charts
// test paints other data that is not listed here, so Paint must accept chart paths that Paths()
// does not report.
const Expected kSceneSprites[] = {
    {"UI/FeltBg", 1080, 1920, Look::Opaque},
    {"UI/SplashBg", 1080, 1920, Look::Opaque},
    {"UI/Logo", 820, 460, Look::ClearCorners},
    {"UI/AppIcon", 512, 512, Look::ClearCorners},
    {"UI/FocusRing", 236, 314, Look::ClearCentre},
    {"UI/LogoBurst", 1100, 1100, Look::ClearCorners},
    {"UI/ButtonGreen", 420, 150, Look::Any},
    {"UI/ButtonRed", 420, 150, Look::Any},
    {"UI/ButtonBlue", 420, 150, Look::Any},
    {"UI/ButtonOrange", 420, 150, Look::Any},
    {"UI/ButtonPlay", 640, 200, Look::Any},
    {"UI/ButtonRound", 150, 150, Look::ClearCorners},
    {"UI/IconGear", 90, 90, Look::ClearCorners},
    {"UI/IconHome", 90, 90, Look::ClearCorners},
    {"UI/IconMenu", 90, 90, Look::ClearCorners},
    {"UI/IconReplay", 90, 90, Look::ClearCorners},
    {"UI/IconClose", 90, 90, Look::ClearCorners},
    {"UI/IconPlay", 90, 90, Look::ClearCorners},
    {"UI/IconStats", 90, 90, Look::ClearCorners},
    {"UI/StatsRow", 880, 64, Look::ClearCorners},
    {"UI/StatsEmpty", 440, 340, Look::ClearCorners},
    {"Stats/WinRate/WWLWLWWWLLWWWLW", 880, 270, Look::ClearCorners},
    {"Stats/Scores/75_58-51,40-52,62-30,51-47,33-55", 880, 250, Look::ClearCorners},
    {"UI/PanelLarge", 980, 1560, Look::Any},
    {"UI/PanelMedium", 900, 1000, Look::Any},
    {"UI/PanelSmall", 880, 620, Look::Any},
    {"UI/PanelHeader", 720, 150, Look::Any},
    {"UI/OptionRow", 440, 170, Look::Any},
    {"UI/TextField", 620, 110, Look::Any},
    {"UI/AvatarFrame", 250, 250, Look::ClearCentre},
    {"UI/AvatarCell", 200, 200, Look::Any},
    {"UI/Check", 80, 80, Look::ClearCorners},
    {"UI/TopBar", 1080, 300, Look::Any},
    {"UI/StatPlate", 320, 110, Look::Any},
    {"UI/IconPisti", 80, 80, Look::ClearCorners},
    {"UI/IconTrophy", 80, 80, Look::ClearCorners},
    {"UI/LevelStar", 140, 140, Look::ClearCorners},
    {"UI/LevelBarBg", 560, 56, Look::Any},
    {"UI/LevelBarFill", 560, 56, Look::Any},
    {"UI/LevelBarEnd", 560, 56, Look::Any},
    {"UI/WinStreakBadge", 240, 240, Look::ClearCorners},
    {"UI/LevelUpStar", 440, 440, Look::ClearCorners},
    {"UI/LevelBurst", 1000, 1000, Look::ClearCorners},
    {"UI/CountDown", 210, 210, Look::ClearCentre},
    {"UI/IndicatorOut", 260, 260, Look::ClearCorners},
    {"UI/IndicatorIn", 200, 200, Look::ClearCentre},
    {"UI/DeckStack", 210, 290, Look::Any},
    {"UI/ThreeCardIconBlue", 130, 130, Look::Any},
    {"UI/ThreeCardIconRed", 130, 130, Look::Any},
    {"UI/ThreeCardIconGold", 130, 130, Look::Any},
    {"UI/ThreeCardIconBlack", 130, 130, Look::Any},
    {"UI/OverlayFrame", 960, 620, Look::Any},
    {"UI/ScorePlate", 260, 110, Look::Any},
    {"UI/MiddlePlate", 180, 110, Look::ClearCorners},
    {"UI/PistiIcon", 100, 100, Look::ClearCorners},
    {"UI/TakenPlate", 120, 80, Look::Any},
    {"UI/CardSlot", 192, 270, Look::ClearCorners},
    {"UI/PistiBadge", 560, 320, Look::ClearCorners},
    {"UI/GreenPoint", 200, 90, Look::ClearCorners},
    {"UI/CrownGold", 300, 230, Look::ClearCorners},
    {"UI/CrownOlive", 460, 260, Look::ClearCorners},
    {"UI/TrumpetLeft", 300, 200, Look::Any},
    {"UI/TrumpetRight", 300, 200, Look::Any},
    {"UI/BurstA", 1300, 1300, Look::ClearCorners},
    {"UI/BurstB", 1300, 1300, Look::ClearCorners},
    {"UI/Firework", 420, 420, Look::ClearCorners},
    {"UI/Hand", 180, 220, Look::Any},
    {"UI/Arrow", 110, 170, Look::Any},
    {"UI/CaptionBox", 940, 220, Look::Any},
    {"UI/TutorialPanel", 960, 900, Look::Any},
    {"UI/Tutorial/Deck", 360, 300, Look::Any},
    {"UI/Tutorial/Deal", 360, 300, Look::Any},
    {"UI/Tutorial/Middle", 360, 300, Look::Any},
    {"UI/Tutorial/Points", 360, 300, Look::Any},
    {"UI/Tutorial/DeckEnd", 360, 300, Look::Any},
    {"UI/AdBannerENG", 1080, 170, Look::Any},
    {"UI/AdBannerTR", 1080, 170, Look::Any},
    {"UI/AdInterstitialENG", 920, 1500, Look::Any},
    {"UI/AdInterstitialTR", 920, 1500, Look::Any},
};

// The top byte of an ARGB pixel, from 0 for clear to 255 for opaque: 0x80ffffff gives 128.
std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }

class SceneArt : public testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test but calls this once for the suite, so the
  // pictures are registered a single time. That is why the catalog has to be static.
  static void SetUpTestSuite() { art::AddSceneArt(catalog_); }
  static art::Catalog catalog_;
};
art::Catalog SceneArt::catalog_;

TEST_F(SceneArt, RegistersExactlyTheScreensPicturesAtTheirSizes) {
  // Comparing sets leaves the order of registration out of it, and catches a picture the table
  // lacks as well as one the catalog lacks.
  std::set<std::string> expected;
  for (const Expected& e : kSceneSprites) {
    SCOPED_TRACE(e.path);
    expected.insert(e.path);
    // Stops at the first missing picture, so the size is asked only of a registered path.
    ASSERT_TRUE(catalog_.Has(e.path));
    EXPECT_EQ(catalog_.NaturalSize(e.path), (engine::Vec2{e.width, e.height}));
  }
  const std::vector<std::string> paths = catalog_.Paths();
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), expected);
}

TEST_F(SceneArt, EveryPicturePaintsWhatItsScreenReliesOn) {
  for (const Expected& e : kSceneSprites) {
    SCOPED_TRACE(e.path);
    const engine::Bitmap b = catalog_.Paint(e.path, 1);
    ASSERT_EQ(b.width, static_cast<int>(e.width));
    ASSERT_EQ(b.height, static_cast<int>(e.height));
    // Pixels fainter than 32 of 255 don't count, so a barely visible haze can't pass for a
    // picture.
    const auto visible = std::count_if(b.pixels.begin(), b.pixels.end(), [](std::uint32_t p) { return Alpha(p) >= 32; });
    // More than one pixel in a hundred must show: a 90 by 90 icon has 8100 pixels and needs at
    // least 82 visible ones. The cast keeps the comparison between signed numbers.
    EXPECT_GT(visible, static_cast<long>(b.pixels.size() / 100)) << "almost nothing is painted";
    switch (e.look) {
      case Look::Opaque:
        EXPECT_TRUE(std::all_of(b.pixels.begin(), b.pixels.end(), [](std::uint32_t p) { return Alpha(p) == 255; }));
        break;
      case Look::ClearCorners:
        for (const auto& [x, y] : {std::pair{0, 0}, {b.width - 1, 0}, {0, b.height - 1}, {b.width - 1, b.height - 1}}) {
          // Slightly above zero is allowed, so the last trace of a soft edge or glow may reach the
          // corner.
          EXPECT_LT(Alpha(b.At(x, y)), 8u) << "corner " << x << "," << y;
        }
        break;
      case Look::ClearCentre:
        EXPECT_EQ(Alpha(b.At(b.width / 2, b.height / 2)), 0u);
        // A second point above the centre catches paint that misses the exact middle: for the 250
        // by 250 avatar frame the points are (125, 125) and (125, 83).
        EXPECT_EQ(Alpha(b.At(b.width / 2, b.height / 3)), 0u);
        break;
      case Look::Any:
        break;
    }
  }
}

// The three-card marker by the middle counter is a label, not a button: the three backs alone,
// with nothing in the lower corner where a button's badge would sit.
TEST_F(SceneArt, ThreeCardMarkerShowsOnlyTheThreeBacks) {
  for (const char* colour : {"Blue", "Red", "Gold", "Black"}) {
    SCOPED_TRACE(colour);
    const engine::Bitmap b = catalog_.Paint(std::string("UI/ThreeCardIcon") + colour, 1);
    ASSERT_FALSE(b.Empty());
    for (const auto& [x, y] : {std::pair{100, 116}, {108, 110}, {90, 120}}) {
      EXPECT_LT(Alpha(b.At(x, y)), 8u) << "painted at " << x << "," << y;
    }
    // Without this a blank picture would pass the checks for clear pixels above.
    EXPECT_EQ(Alpha(b.At(65, 58)), 255u) << "the middle back";
  }
}

// The game multiplies the felt by the board's colour, so it must be light and without a hue of its own.
TEST_F(SceneArt, FeltIsLightAndGreySoTheTintDecidesItsColour) {
  // A quarter of the density gives 270 by 480 pixels, a sixteenth of the full count, which is
  // plenty for an average.
  const engine::Bitmap b = catalog_.Paint("UI/FeltBg", 0.25f);
  ASSERT_FALSE(b.Empty());
  double sum = 0;
  int worstSpread = 0;
  for (const std::uint32_t p : b.pixels) {
    const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
    sum += (r + g + bl) / 3.0;
    // Keeps the worst pixel rather than the average, so one tinted spot is enough to fail: (210,
    // 208, 206) has a spread of 4, over the limit of 3.
    worstSpread = std::max({worstSpread, std::abs(r - g), std::abs(g - bl), std::abs(r - bl)});
  }
  EXPECT_GT(sum / b.pixels.size(), 200.0);
  EXPECT_LE(worstSpread, 3);
  // Even its darkest corner stays light enough for the tint to show.
  EXPECT_GT(b.At(0, 0) & 0xff, 140u);
}

// The charts draw what their paths say: where the line ends and how tall the bars stand.
TEST_F(SceneArt, ChartsShowTheDataInTheirPaths) {
  // The topmost row in a column of pixels that holds the chart's ink (gold, orange or blue).
  const auto topInk = [](const engine::Bitmap& b, int x) {
    for (int y = 0; y < b.height; ++y) {
      const std::uint32_t p = b.At(x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
      // Ink is told from white, grey and black by its blue channel standing more than 90 away from
      // red or green. A gold of (240, 190, 40) passes with 200 between red and blue, while a grey
      // has no difference at all.
      if (Alpha(p) > 200 && (std::abs(r - bl) > 90 || std::abs(g - bl) > 90)) return y;
    }
    // A column without ink gives the row just below the picture, which counts as lower than any
    // bar or line.
    return b.height;
  };
  const engine::Bitmap allWon = catalog_.Paint("Stats/WinRate/WWWWWW", 1);
  const engine::Bitmap allLost = catalog_.Paint("Stats/WinRate/LLLLLL", 1);
  const engine::Bitmap halfWon = catalog_.Paint("Stats/WinRate/WLWLWLWL", 1);
  const int x = allWon.width / 2;
  // In a picture 270 high, the line must be above row 67 here and below row 202 for the lost
  // games.
  EXPECT_LT(topInk(allWon, x), allWon.height / 4) << "a win every time runs along the top";
  EXPECT_GT(topInk(allLost, x), allLost.height * 3 / 4) << "no win runs along the base";
  // Four wins in eight must bring the line to about half height near its right end: at 270 high,
  // row 135 give or take 33.
  EXPECT_NEAR(topInk(halfWon, halfWon.width - 120), halfWon.height / 2, halfWon.height / 8);

  const engine::Bitmap bars = catalog_.Paint("Stats/Scores/100_100-0,50-50", 1);
  const engine::Bitmap garbage = catalog_.Paint("Stats/Scores/zz_1-x,,-", 1);
  ASSERT_FALSE(garbage.Empty()) << "an unreadable path still paints its frame";
  // The plot starts after the axis margin; twenty slots share its width.
  const int plotLeft = 74, slot = (bars.width - 74 - 30) / 20;
  // With a width of 880 a slot is 776 / 20 = 38 pixels after truncation. The first value of a pair
  // is read a quarter into its slot, at x = 83, and the second at three fifths, at x = 96.
  EXPECT_LT(topInk(bars, plotLeft + slot / 4), bars.height / 5) << "a full score fills the plot";
  // Also holds when a zero draws no bar, because topInk then returns the full height.
  EXPECT_GE(topInk(bars, plotLeft + slot * 3 / 5), bars.height - 40) << "a zero stays on the base";
  // One slot further on, at x = 121, stands the first 50 of the second pair.
  EXPECT_NEAR(topInk(bars, plotLeft + slot + slot / 4), bars.height / 2, bars.height / 8);
}

}  // namespace
