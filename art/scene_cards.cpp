/*
 * Draws small playing cards and bare suit outlines for the scene pictures. DrawMiniCard places a
 * card: upright ones are painted straight onto the target, turned ones first into a temporary
 * image that is then rotated. Both ways go through PaintUprightCard, which picks the face or the
 * back. PlainSuitPath just adds a suit to the current path and leaves filling to the caller.
 */
#include "art/scene_cards.h"

#include <algorithm>
#include <cmath>

#include "art/scene_draw.h"

namespace art::scene {

namespace {

// Points are given in units of s from the centre (cx, cy), so one set of numbers serves any size.
void Curve(cairo_t* cr, double cx, double cy, double s, double x1, double y1, double x2, double y2, double x3,
           double y3) {
  cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s, cy + y3 * s);
}

// The little flared stem under spades and clubs, from the body down to the foot.
void StemPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  // Starts inside the body, so stem and body overlap and leave no gap between them.
  cairo_move_to(cr, cx, cy + 0.02 * s);
  Curve(cr, cx, cy, s, 0.02, 0.3, 0.1, 0.44, 0.22, 0.5);
  cairo_line_to(cr, cx - 0.22 * s, cy + 0.5 * s);
  Curve(cr, cx, cy, s, -0.1, 0.44, -0.02, 0.3, 0, 0.02);
  cairo_close_path(cr);
}

// The card code of a small card: "A" of spades is "S13", "2" of clubs "C01".
cards::CardCode CodeOf(const MiniCard& card) {
  static constexpr std::string_view kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  cards::CardCode code;
  code.suit = card.suit;
  // The index is one less than the rank: "2" becomes 1 and "A" 13. Text that matches no entry
  // leaves the rank as CardCode starts it.
  for (int i = 0; i < 13; ++i) {
    if (kRanks[i] == card.rank) code.rank = i + 1;
  }
  return code;
}

// The card centred on the origin, with its shadow: the game's card art scaled from its own size.
void PaintUprightCard(cairo_t* cr, const MiniCard& card, double width) {
  const double w = width, h = width * 1.4, r = w * 0.08;
  DropShadow(cr, -w / 2 + w * 0.02, -h / 2 + w * 0.05, w, h, r, w * 0.07, kBlack.WithAlpha(0.35));
  cairo_save(cr);
  cairo_translate(cr, -w / 2, -h / 2);
  cairo_scale(cr, w / cards::kCardWidth, h / cards::kCardHeight);
  if (card.faceUp) {
    cards::PaintClassicFace(cr, CodeOf(card), cards::kCardWidth, cards::kCardHeight);
  } else {
    cards::PaintCardBack(cr, card.back, cards::kCardWidth, cards::kCardHeight);
  }
  cairo_restore(cr);
}

}  // namespace

// Spades and clubs are built of overlapping outlines, so the path needs the winding fill rule,
// cairo's default; even-odd would turn the overlaps into holes.
void PlainSuitPath(cairo_t* cr, Suit suit, double cx, double cy, double s) {
  switch (suit) {
    case Suit::Hearts:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy + 0.46 * s);
      Curve(cr, cx, cy, s, -0.12, 0.3, -0.52, 0.08, -0.52, -0.18);
      Curve(cr, cx, cy, s, -0.52, -0.42, -0.2, -0.52, 0, -0.3);
      Curve(cr, cx, cy, s, 0.2, -0.52, 0.52, -0.42, 0.52, -0.18);
      Curve(cr, cx, cy, s, 0.52, 0.08, 0.12, 0.3, 0, 0.46);
      cairo_close_path(cr);
      break;
    case Suit::Diamonds:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - 0.5 * s);
      Curve(cr, cx, cy, s, 0.12, -0.3, 0.26, -0.15, 0.4, 0);
      Curve(cr, cx, cy, s, 0.26, 0.15, 0.12, 0.3, 0, 0.5);
      Curve(cr, cx, cy, s, -0.12, 0.3, -0.26, 0.15, -0.4, 0);
      Curve(cr, cx, cy, s, -0.26, -0.15, -0.12, -0.3, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::Spades:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - 0.5 * s);
      Curve(cr, cx, cy, s, 0.12, -0.32, 0.5, -0.14, 0.5, 0.1);
      Curve(cr, cx, cy, s, 0.5, 0.32, 0.18, 0.38, 0.03, 0.2);
      cairo_line_to(cr, cx - 0.03 * s, cy + 0.2 * s);
      Curve(cr, cx, cy, s, -0.18, 0.38, -0.5, 0.32, -0.5, 0.1);
      Curve(cr, cx, cy, s, -0.5, -0.14, -0.12, -0.32, 0, -0.5);
      cairo_close_path(cr);
      StemPath(cr, cx, cy, s);
      break;
    case Suit::Clubs:
      CirclePath(cr, cx, cy - 0.24 * s, 0.22 * s);
      CirclePath(cr, cx - 0.25 * s, cy + 0.07 * s, 0.22 * s);
      CirclePath(cr, cx + 0.25 * s, cy + 0.07 * s, 0.22 * s);
      // Fills the gap between the three leaves: the centre is 0.24 from the top leaf's middle,
      // more than its radius of 0.22.
      CirclePath(cr, cx, cy + 0.02 * s, 0.13 * s);
      StemPath(cr, cx, cy, s);
      break;
  }
}

Rgba SuitColor(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds ? Rgba::Hex(0xd3202a) : Rgba::Hex(0x1c1f2b);
}

void DrawMiniCard(cairo_t* cr, const MiniCard& card, double cx, double cy, double width, double degrees) {
  if (degrees == 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    PaintUprightCard(cr, card, width);
    cairo_restore(cr);
    return;
  }
  // Glyphs and gradient edges are slow to draw turned, so the card is painted upright at the
  // target's resolution and then laid down turned, like a sprite.
  double sx = 1, sy = 0;
  cairo_user_to_device_distance(cr, &sx, &sy);
  // Device pixels per user unit, measured as a vector's length so that a turned context counts
  // too. The lower bound keeps the layer's scale above zero.
  const double density = std::max(0.01, std::hypot(sx, sy));
  // The margin makes room for the shadow. Width 120 gives a layer of 158.4 by 206.4, or 159 by 207
  // pixels at density 1.
  const double margin = width * 0.16, lw = width + 2 * margin, lh = width * 1.4 + 2 * margin;
  const int pw = std::max(1, static_cast<int>(std::ceil(lw * density)));
  const int ph = std::max(1, static_cast<int>(std::ceil(lh * density)));
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* lc = cairo_create(layer);
  // Uses the rounded pixel size, not the density, so the layer is filled exactly; the scale before
  // painting it is the inverse.
  cairo_scale(lc, pw / lw, ph / lh);
  cairo_translate(lc, lw / 2, lh / 2);
  PaintUprightCard(lc, card, width);
  cairo_destroy(lc);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_scale(cr, lw / pw, lh / ph);
  cairo_set_source_surface(cr, layer, -pw / 2.0, -ph / 2.0);
  // The filter belongs to the pattern that cairo_set_source_surface has just made, so it has to be
  // set after that call.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

}  // namespace art::scene
