// Every card sprite is registered, paints a solid card with transparent rounded corners at the
// game's densities and keeps every face distinct; codes read as the game writes them, each suit
// is inked in its deck's colour and a number card shows as many pips as it counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "art/cards_common.h"
#include "art/catalog.h"

namespace {

const char kSuitLetters[] = "CDHS";

std::vector<std::string> FaceCodes() {
  std::vector<std::string> codes;
  for (char suit : std::string(kSuitLetters)) {
    for (int rank = 1; rank <= 13; ++rank) {
      codes.push_back(std::string(1, suit) + (rank < 10 ? "0" : "") + std::to_string(rank));
    }
  }
  return codes;
}

std::vector<std::string> CardPaths() {
  std::vector<std::string> paths;
  for (const char* style : {"Classic", "New"}) {
    for (const std::string& code : FaceCodes()) paths.push_back(std::string("Images/Cards/") + style + "/" + code);
  }
  for (const char* back : {"BlueBack", "RedBack", "GoldBack", "BlackBack"}) {
    paths.push_back(std::string("Images/Cards/BackofCards/") + back);
  }
  return paths;
}

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

std::uint64_t Hash(const engine::Bitmap& bitmap) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the pixels
  for (std::uint32_t pixel : bitmap.pixels) {
    hash = (hash ^ pixel) * 1099511628211ull;
  }
  return hash;
}

class CardArt : public ::testing::Test {
 protected:
  CardArt() { art::AddCardArt(catalog_); }
  art::Catalog catalog_;
};

TEST_F(CardArt, RegistersEveryFaceAndBackAtCardSize) {
  const std::vector<std::string> paths = CardPaths();
  ASSERT_EQ(paths.size(), 108u);
  for (const std::string& path : paths) {
    ASSERT_TRUE(catalog_.Has(path)) << path;
    EXPECT_EQ(catalog_.NaturalSize(path), (engine::Vec2{192, 270})) << path;
  }
  EXPECT_EQ(catalog_.Paths().size(), paths.size()) << "only card sprites are registered";
  EXPECT_FALSE(catalog_.Has("Images/Cards/Classic/D14"));
  EXPECT_FALSE(catalog_.Has("Images/Cards/New/D00"));
}

// At each density a card is opaque across its body and clear beyond its rounded corners.
TEST_F(CardArt, PaintsSolidCardsWithClearCornersAtEveryDensity) {
  for (float density : {1.0f, 0.5f}) {
    for (const std::string& path : CardPaths()) {
      SCOPED_TRACE(path + " at density " + std::to_string(density));
      const engine::Bitmap bitmap = catalog_.Paint(path, density);
      ASSERT_EQ(bitmap.width, static_cast<int>(std::ceil(192 * density)));
      ASSERT_EQ(bitmap.height, static_cast<int>(std::ceil(270 * density)));
      const int w = bitmap.width, h = bitmap.height;
      for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        EXPECT_EQ(Alpha(bitmap.At(x, y)), 0u) << "corner " << x << "," << y;
      }
      for (auto [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 2}, {2, h / 2}, {w - 3, h / 2}, {w / 2, h - 3}}) {
        EXPECT_EQ(Alpha(bitmap.At(x, y)), 255u) << "body " << x << "," << y;
      }
      std::size_t opaque = 0;
      for (std::uint32_t pixel : bitmap.pixels) opaque += Alpha(pixel) == 255;
      EXPECT_GT(opaque, bitmap.pixels.size() * 95 / 100);
    }
  }
}

// A wrong rank or suit in a painter shows up as two cards that look the same.
TEST_F(CardArt, NoTwoCardsLookAlike) {
  for (float density : {1.0f, 0.5f}) {
    std::map<std::uint64_t, std::string> seen;
    for (const std::string& path : CardPaths()) {
      const auto [it, fresh] = seen.emplace(Hash(catalog_.Paint(path, density)), path);
      EXPECT_TRUE(fresh) << path << " looks like " << it->second << " at density " << density;
    }
  }
}

// Luminance of a premultiplied pixel laid over a board of grey `board`.
double LumaOver(std::uint32_t p, double board) {
  const double a = Alpha(p) / 255.0;
  const double r = ((p >> 16) & 0xff) + (1 - a) * board, g = ((p >> 8) & 0xff) + (1 - a) * board,
               b = (p & 0xff) + (1 - a) * board;
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// A face-down card lies on boards of every colour: the outer band of every back holds a light
// rim that stands out on a black board and a dark outline that stands out on a white one, on all
// four sides and at every density.
TEST_F(CardArt, BacksHaveAnEdgeThatReadsOnDarkAndLightBoards) {
  for (float density : {1.0f, 0.5f}) {
    for (const char* back : {"BlueBack", "RedBack", "GoldBack", "BlackBack"}) {
      const std::string path = std::string("Images/Cards/BackofCards/") + back;
      SCOPED_TRACE(path + " at density " + std::to_string(density));
      const engine::Bitmap bitmap = catalog_.Paint(path, density);
      const int w = bitmap.width, h = bitmap.height, band = density < 1 ? 3 : 4;
      // From the middle of each side, walking inwards.
      struct Side {
        int x, y, dx, dy;
      };
      for (const Side& side : {Side{w / 2, 0, 0, 1}, Side{w / 2, h - 1, 0, -1}, Side{0, h / 2, 1, 0},
                               Side{w - 1, h / 2, -1, 0}}) {
        double lightestOnBlack = 0, darkestOnWhite = 255;
        for (int step = 0; step < band; ++step) {
          const std::uint32_t p = bitmap.At(side.x + step * side.dx, side.y + step * side.dy);
          lightestOnBlack = std::max(lightestOnBlack, LumaOver(p, 0));
          darkestOnWhite = std::min(darkestOnWhite, LumaOver(p, 255));
        }
        EXPECT_GE(lightestOnBlack, 200) << "side at " << side.x << "," << side.y;
        EXPECT_LE(darkestOnWhite, 140) << "side at " << side.x << "," << side.y;
      }
    }
  }
}

// The ink of the top-left index: the average colour of its clearly coloured pixels.
struct Ink {
  double r, g, b;
};

Ink IndexInk(const engine::Bitmap& bitmap) {
  double r = 0, g = 0, b = 0;
  int count = 0;
  for (int y = 8; y < 50; ++y) {
    for (int x = 4; x < 44; ++x) {
      const std::uint32_t p = bitmap.At(x, y);
      const double pr = (p >> 16) & 0xff, pg = (p >> 8) & 0xff, pb = p & 0xff;
      if (Alpha(p) < 255 || pr + pg + pb > 3 * 150) continue;  // skip paper and anti-aliasing
      r += pr, g += pg, b += pb, ++count;
    }
  }
  if (count == 0) return {255, 255, 255};
  return {r / count, g / count, b / count};
}

enum class Hue { Red, Black, Blue, Green };

Hue Classify(Ink ink) {
  if (ink.r > 120 && ink.r > 2 * ink.g && ink.r > 2 * ink.b) return Hue::Red;
  if (ink.b > 120 && ink.b > 1.5 * ink.r) return Hue::Blue;
  if (ink.g > 90 && ink.g > 1.5 * ink.r && ink.g > 1.2 * ink.b) return Hue::Green;
  return ink.r + ink.g + ink.b < 3 * 60 ? Hue::Black : Hue::Red;
}

// Traditional cards are red and black; the modern deck gives each suit its own colour so that
// diamonds never pass for hearts nor clubs for spades.
TEST_F(CardArt, IndicesAreInkedInTheirDecksSuitColours) {
  struct Case {
    const char* style;
    char suit;
    Hue hue;
  };
  const Case cases[] = {
      {"Classic", 'C', Hue::Black}, {"Classic", 'D', Hue::Red}, {"Classic", 'H', Hue::Red},
      {"Classic", 'S', Hue::Black}, {"New", 'C', Hue::Green},   {"New", 'D', Hue::Blue},
      {"New", 'H', Hue::Red},       {"New", 'S', Hue::Black},
  };
  for (const Case& c : cases) {
    for (int rank : {1, 9, 11, 13}) {  // a two, a ten, a queen and an ace
      const std::string path = std::string("Images/Cards/") + c.style + "/" + c.suit +
                               (rank < 10 ? "0" : "") + std::to_string(rank);
      const Ink ink = IndexInk(catalog_.Paint(path, 1.0f));
      EXPECT_EQ(Classify(ink), c.hue) << path << " ink " << ink.r << "," << ink.g << "," << ink.b;
    }
  }
}

// The game names cards by code; a slip here would put the wrong rank on every card of a kind.
TEST(CardArtCodes, ReadsCardCodesAsTheGameWritesThem) {
  using art::cards::CardCode;
  using art::cards::Suit;
  struct Case {
    const char* code;
    Suit suit;
    const char* label;
  };
  const Case cases[] = {
      {"C01", Suit::Clubs, "2"},   {"D09", Suit::Diamonds, "10"}, {"S10", Suit::Spades, "J"},
      {"H11", Suit::Hearts, "Q"},  {"C12", Suit::Clubs, "K"},     {"H13", Suit::Hearts, "A"},
      {"S05", Suit::Spades, "6"},
  };
  for (const Case& c : cases) {
    const std::optional<CardCode> card = CardCode::Parse(c.code);
    ASSERT_TRUE(card.has_value()) << c.code;
    EXPECT_EQ(card->suit, c.suit) << c.code;
    EXPECT_EQ(art::cards::RankLabel(card->rank), c.label) << c.code;
    EXPECT_EQ(card->Code(), c.code);
  }
  for (const char* bad : {"D00", "D14", "X05", "D5", "D055", "", "d05"}) {
    EXPECT_FALSE(CardCode::Parse(bad).has_value()) << bad;
  }
}

// Counts separate blobs of ink (4-connected dark or coloured pixels) inside a box.
int InkBlobs(const engine::Bitmap& bitmap, int x0, int y0, int x1, int y1) {
  const auto isInk = [&](int x, int y) {
    const std::uint32_t p = bitmap.At(x, y);
    return ((p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff)) < 3 * 170;
  };
  std::vector<bool> seen(bitmap.pixels.size());
  int blobs = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (seen[y * bitmap.width + x] || !isInk(x, y)) continue;
      ++blobs;
      std::queue<std::pair<int, int>> open;
      open.push({x, y});
      seen[y * bitmap.width + x] = true;
      while (!open.empty()) {
        const auto [cx, cy] = open.front();
        open.pop();
        for (auto [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
          if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1) continue;
          if (seen[ny * bitmap.width + nx] || !isInk(nx, ny)) continue;
          seen[ny * bitmap.width + nx] = true;
          open.push({nx, ny});
        }
      }
    }
  }
  return blobs;
}

// A traditional two to ten shows as many separate pips as it counts, clear of the indices.
TEST_F(CardArt, ClassicNumberCardsShowOnePipPerPoint) {
  for (char suit : std::string(kSuitLetters)) {
    for (int rank = 1; rank <= 9; ++rank) {
      const std::string path = std::string("Images/Cards/Classic/") + suit + "0" + std::to_string(rank);
      const engine::Bitmap bitmap = catalog_.Paint(path, 1.0f);
      // Between the index columns of the top-left and bottom-right corners.
      EXPECT_EQ(InkBlobs(bitmap, 46, 4, 146, 266), rank + 1) << path;
    }
  }
}

}  // namespace
