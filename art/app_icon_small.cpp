// The application icon at the sizes of menus, panels and title bars (16 to 32 pixels), drawn on the
// pixel grid: the big icon's word and turned cards would melt into a blur there, so these keep the
// felt tile with its gold rim and show two upright cards, a card back and the ace of spades (with
// the jack of hearts at 32), their edges on whole pixels and their suits set pixel by pixel.

#include <cairo.h>

#include <array>
#include <string_view>

#include "art/app_icon.h"
#include "art/paint.h"

namespace art {

namespace {

struct PixelRect {
  int x, y, w, h;
};

// A suit as rows of pixels ('#' filled).
using Pip = std::array<std::string_view, 7>;
constexpr Pip kSpade5 = {"..#..", ".###.", "#####", "..#..", ".###.", "", ""};
constexpr Pip kSpade7 = {"...#...", "..###..", ".#####.", "#######", "#######", "...#...", "..###.."};
constexpr Pip kHeart7 = {".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#..."};

enum class Face { Back, SpadeAce, HeartJack };

struct Card {
  PixelRect box;
  Face face;
  const Pip* pip;  // for a face card
  int pipX, pipY;  // its top left corner
};

struct SmallDesign {
  int size;
  double radius;  // of the tile's corners
  std::array<Card, 2> cards;  // back to front
};

constexpr SmallDesign kDesigns[] = {
    {16, 3, {{{{3, 2, 7, 10}, Face::Back, nullptr, 0, 0}, {{6, 4, 7, 10}, Face::SpadeAce, &kSpade5, 7, 7}}}},
    {22, 4, {{{{4, 3, 9, 13}, Face::Back, nullptr, 0, 0}, {{9, 6, 9, 13}, Face::SpadeAce, &kSpade7, 10, 9}}}},
    {24, 4, {{{{4, 3, 10, 14}, Face::Back, nullptr, 0, 0}, {{10, 6, 10, 14}, Face::SpadeAce, &kSpade7, 11, 9}}}},
    {32, 6, {{{{4, 4, 13, 18}, Face::HeartJack, &kHeart7, 6, 7}, {{14, 9, 13, 18}, Face::SpadeAce, &kSpade7, 17, 14}}}},
};

const Rgba kFeltTop = Rgba::Hex(0x2c9424), kFeltBottom = Rgba::Hex(0x115a0b);
const Rgba kGold = Rgba::Hex(0xe8b93c), kCardWhite = Rgba::Hex(0xfbfbf5), kEdge = Rgba::Hex(0x0a2e07, 0.75);
const Rgba kBackBlue = Rgba::Hex(0x2457b0), kBackLine = Rgba::Hex(0x7ea3e6), kRed = Rgba::Hex(0xd3202a),
           kInk = Rgba::Hex(0x16161c);

void Fill(cairo_t* cr, PixelRect r, Rgba color) {
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  SetColor(cr, color);
  cairo_fill(cr);
}

void FillPip(cairo_t* cr, const Pip& pip, int x, int y, Rgba color) {
  for (std::size_t row = 0; row < pip.size(); ++row) {
    for (std::size_t col = 0; col < pip[row].size(); ++col) {
      if (pip[row][col] == '#') cairo_rectangle(cr, x + static_cast<int>(col), y + static_cast<int>(row), 1, 1);
    }
  }
  SetColor(cr, color);
  cairo_fill(cr);
}

void PaintCard(cairo_t* cr, const Card& card, bool separated) {
  const PixelRect& b = card.box;
  // A dark pixel line to the left and below parts a card from the one behind and from the felt.
  if (separated) Fill(cr, {b.x - 1, b.y, 1, b.h + 1}, kEdge);
  Fill(cr, {b.x, b.y + b.h, b.w, 1}, kEdge);
  Fill(cr, b, kCardWhite);
  if (card.face == Face::Back) {
    const PixelRect inner{b.x + 1, b.y + 1, b.w - 2, b.h - 2};
    Fill(cr, inner, kBackBlue);
    // Every other pixel row lighter: the back's pattern, kept to whole pixels.
    for (int y = inner.y + 1; y < inner.y + inner.h - 1; y += 2) Fill(cr, {inner.x + 1, y, inner.w - 2, 1}, kBackLine);
    return;
  }
  FillPip(cr, *card.pip, card.pipX, card.pipY, card.face == Face::HeartJack ? kRed : kInk);
}

}  // namespace

bool HasSmallAppIcon(int size) {
  for (const SmallDesign& design : kDesigns) {
    if (design.size == size) return true;
  }
  return false;
}

void PaintSmallAppIcon(cairo_t* cr, int size) {
  const SmallDesign* design = nullptr;
  for (const SmallDesign& d : kDesigns) {
    if (d.size == size) design = &d;
  }
  if (!design) return PaintAppIcon(cr, size);
  cairo_save(cr);
  // The tile fills the square but for half a pixel, its rim one pixel wide on the pixel grid.
  RoundedRect(cr, 0.5, 0.5, size - 1, size - 1, design->radius);
  FillLinear(cr, 0, 0, 0, size, kFeltTop, kFeltBottom);
  cairo_set_line_width(cr, 1);
  SetColor(cr, kGold);
  cairo_stroke(cr);
  // The cards are whole-pixel rectangles: no smoothing, so no edge goes soft.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (std::size_t i = 0; i < design->cards.size(); ++i) PaintCard(cr, design->cards[i], i > 0);
  cairo_restore(cr);
}

}  // namespace art
