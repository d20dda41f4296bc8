#include "art/scene_cards.h"

#include <algorithm>
#include <cmath>

#include "art/scene_draw.h"

namespace art::scene {

namespace {

void Curve(cairo_t* cr, double cx, double cy, double s, double x1, double y1, double x2, double y2, double x3,
           double y3) {
  cairo_curve_to(cr, cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, cx + x3 * s, cy + y3 * s);
}

// The little flared stem under spades and clubs, from the body down to the foot.
void StemPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.02 * s);
  Curve(cr, cx, cy, s, 0.02, 0.3, 0.1, 0.44, 0.22, 0.5);
  cairo_line_to(cr, cx - 0.22 * s, cy + 0.5 * s);
  Curve(cr, cx, cy, s, -0.1, 0.44, -0.02, 0.3, 0, 0.02);
  cairo_close_path(cr);
}

void FacePattern(cairo_t* cr, const MiniCard& card, double w, double h) {
  const Rgba ink = SuitColor(card.suit);
  const bool ten = card.rank.size() > 1;
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    if (corner == 1) cairo_rotate(cr, M_PI);
    const double cx = -w / 2 + 0.165 * w;
    DrawText(cr, card.rank, cx, -h / 2 + 0.17 * w, (ten ? 0.19 : 0.23) * w, ink);
    SuitPath(cr, card.suit, cx, -h / 2 + 0.38 * w, 0.16 * w);
    SetColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  const char first = card.rank.empty() ? 'A' : card.rank.front();
  if (first == 'J' || first == 'Q' || first == 'K') {
    const double fw = w * 0.5, fh = h * 0.56;
    RoundedRect(cr, -fw / 2, -fh / 2, fw, fh, w * 0.05);
    SetColor(cr, ink.Shade(0.86));
    cairo_fill_preserve(cr);
    SetColor(cr, ink.WithAlpha(0.6));
    cairo_set_line_width(cr, std::max(1.0, w * 0.018));
    cairo_stroke(cr);
    DrawOutlinedText(cr, card.rank, 0, -h * 0.06, w * 0.42, ink, kGold, w * 0.012);
    SuitPath(cr, card.suit, 0, h * 0.15, w * 0.16);
    SetColor(cr, ink);
    cairo_fill(cr);
    return;
  }
  SuitPath(cr, card.suit, 0, 0, (first == 'A' ? 0.62 : 0.5) * w);
  SourceLinear(cr, 0, -0.3 * w, 0, 0.3 * w, {{0, ink.Shade(0.25)}, {1, ink.Shade(-0.15)}});
  cairo_fill(cr);
}

void BackPattern(cairo_t* cr, double w, double h) {
  const double r = w * 0.08;
  RoundedRect(cr, -w / 2, -h / 2, w, h, r);
  SourceLinear(cr, 0, -h / 2, 0, h / 2, {{0, Rgba::Hex(0xe8504a)}, {1, Rgba::Hex(0x9e141a)}});
  cairo_fill(cr);
  // Diagonal lattice, cut to the inner panel by hand (a clip on a turned card is slow).
  const double in = w * 0.1, x0 = -w / 2 + in, x1 = w / 2 - in, y0 = -h / 2 + in, y1 = h / 2 - in;
  const double step = w * 0.13;
  // The panel is centred, so both families of lines (y = x + c and y = -x + c) share one range of c.
  for (double c = y0 - x1; c <= y1 - x0; c += step) {
    const double a0 = std::max(x0, y0 - c), a1 = std::min(x1, y1 - c);
    if (a1 > a0) {
      cairo_move_to(cr, a0, a0 + c);
      cairo_line_to(cr, a1, a1 + c);
    }
    const double b0 = std::max(x0, c - y1), b1 = std::min(x1, c - y0);
    if (b1 > b0) {
      cairo_move_to(cr, b0, c - b0);
      cairo_line_to(cr, b1, c - b1);
    }
  }
  SetColor(cr, kWhite.WithAlpha(0.22));
  cairo_set_line_width(cr, std::max(0.8, w * 0.02));
  cairo_stroke(cr);
  RoundedRect(cr, -w / 2 + in * 0.55, -h / 2 + in * 0.55, w - 1.1 * in, h - 1.1 * in, r * 0.7);
  SetColor(cr, kWhite.WithAlpha(0.9));
  cairo_set_line_width(cr, std::max(1.0, w * 0.035));
  cairo_stroke(cr);
  // A small gold diamond in the middle.
  const double d = w * 0.16;
  cairo_move_to(cr, 0, -d * 1.3);
  cairo_line_to(cr, d, 0);
  cairo_line_to(cr, 0, d * 1.3);
  cairo_line_to(cr, -d, 0);
  cairo_close_path(cr);
  SourceGold(cr, -d * 1.3, d * 1.3);
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0x6a0c10));
  cairo_set_line_width(cr, std::max(0.8, w * 0.015));
  cairo_stroke(cr);
}

// The card centred on the origin, with its shadow.
void PaintUprightCard(cairo_t* cr, const MiniCard& card, double width) {
  const double w = width, h = width * 1.4, r = w * 0.08;
  DropShadow(cr, -w / 2 + w * 0.02, -h / 2 + w * 0.05, w, h, r, w * 0.07, kBlack.WithAlpha(0.35));
  if (card.faceUp) {
    RoundedRect(cr, -w / 2, -h / 2, w, h, r);
    SourceLinear(cr, 0, -h / 2, 0, h / 2, {{0, kWhite}, {1, Rgba::Hex(0xf1eee4)}});
    cairo_fill(cr);
    FacePattern(cr, card, w, h);
  } else {
    BackPattern(cr, w, h);
  }
  RoundedRect(cr, -w / 2, -h / 2, w, h, r);
  SetColor(cr, Rgba::Hex(0x6f6858).WithAlpha(0.55));
  cairo_set_line_width(cr, std::max(1.0, w * 0.012));
  cairo_stroke(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double s) {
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
  const double density = std::max(0.01, std::hypot(sx, sy));
  const double margin = width * 0.16, lw = width + 2 * margin, lh = width * 1.4 + 2 * margin;
  const int pw = std::max(1, static_cast<int>(std::ceil(lw * density)));
  const int ph = std::max(1, static_cast<int>(std::ceil(lh * density)));
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* lc = cairo_create(layer);
  cairo_scale(lc, pw / lw, ph / lh);
  cairo_translate(lc, lw / 2, lh / 2);
  PaintUprightCard(lc, card, width);
  cairo_destroy(lc);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_scale(cr, lw / pw, lh / ph);
  cairo_set_source_surface(cr, layer, -pw / 2.0, -ph / 2.0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

}  // namespace art::scene
