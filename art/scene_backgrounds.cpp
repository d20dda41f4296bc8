// The two full-screen backgrounds: the felt (tinted by the game) and the splash.

#include <algorithm>
#include <cmath>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// One repeat of the felt's diamond lattice, painted at device resolution and tiled over the screen:
// a dark groove pressed into the cloth with a light edge beside it.
void PaintLattice(cairo_t* cr, double w, double h) {
  constexpr double kTileW = 120, kTileH = 200;
  double sx = 1, sy = 0;
  cairo_user_to_device_distance(cr, &sx, &sy);
  const double density = std::hypot(sx, sy);
  const int tw = std::max(1, static_cast<int>(std::lround(kTileW * density)));
  const int th = std::max(1, static_cast<int>(std::lround(kTileH * density)));
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* tc = cairo_create(tile);
  cairo_scale(tc, tw / kTileW, th / kTileH);
  cairo_set_line_width(tc, 2);
  for (int pass = 0; pass < 2; ++pass) {
    const double shift = pass == 0 ? 0 : 2.2;
    for (int k = -1; k <= 2; ++k) {
      cairo_move_to(tc, kTileW * k + shift, 0);
      cairo_line_to(tc, kTileW * (k - 1) + shift, kTileH);
      cairo_move_to(tc, kTileW * k + shift, 0);
      cairo_line_to(tc, kTileW * (k + 1) + shift, kTileH);
    }
    SetColor(tc, pass == 0 ? Rgba::Hex(0x000000, 0.09) : Rgba::Hex(0xffffff, 0.3));
    cairo_stroke(tc);
  }
  cairo_destroy(tc);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, tw / kTileW, th / kTileH);
  cairo_pattern_set_matrix(pattern, &m);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(tile);
}

// Painted in whites and light greys only: the game multiplies it by the board's colour.
void PaintFelt(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.46;
  PaintSmooth(cr, w, h, 8, [&](cairo_t* lc) {
    cairo_rectangle(lc, 0, 0, w, h);
    SourceRadial(lc, cx, cy, 0, std::hypot(w / 2, h * 0.54),
                 {{0, Rgba::Hex(0xf2f2f2)}, {0.3, Rgba::Hex(0xebebeb)}, {0.62, Rgba::Hex(0xd6d6d6)},
                  {1, Rgba::Hex(0xa8a8a8)}});
    cairo_fill(lc);
  });
  PaintLattice(cr, w, h);

  // The table's centre: two thin rings pressed into the cloth.
  for (const double r : {400.0, 420.0}) {
    cairo_set_line_width(cr, r < 410 ? 4 : 2);
    CirclePath(cr, cx, cy, r);
    SetColor(cr, Rgba::Hex(0x000000, 0.1));
    cairo_stroke(cr);
    CirclePath(cr, cx, cy + 2.5, r);
    SetColor(cr, Rgba::Hex(0xffffff, 0.45));
    cairo_stroke(cr);
  }
}

void PaintSplash(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.45;
  PaintSmooth(cr, w, h, 6, [&](cairo_t* lc) {
    cairo_rectangle(lc, 0, 0, w, h);
    SourceLinear(lc, 0, 0, 0, h, {{0, Rgba::Hex(0x0d5e4f)}, {0.45, Rgba::Hex(0x0a4a3c)}, {1, Rgba::Hex(0x03201d)}});
    cairo_fill(lc);
    // A lighter emerald pool, very faint rays, and a warm golden core in the middle.
    Glow(lc, cx, cy, 1100, Rgba::Hex(0x22b07a, 0.55));
    RaysPath(lc, cx, cy, h * 0.9, 24, 0.45);
    SourceRadial(lc, cx, cy, 0, h * 0.9, {{0, Rgba::Hex(0xfff0c0, 0.12)}, {1, Rgba::Hex(0xfff0c0, 0)}});
    cairo_fill(lc);
    Glow(lc, cx, cy, 560, Rgba::Hex(0xffc95a, 0.6));
    Glow(lc, cx, cy, 240, Rgba::Hex(0xfff3d0, 0.55));
    Scatter specks(3);
    for (int i = 0; i < 40; ++i) {
      const double x = specks.Range(0, w), y = specks.Range(0, h), r = specks.Range(10, 44);
      Glow(lc, x, y, r, Rgba::Hex(0xffe3a0, specks.Range(0.05, 0.2)));
    }
    cairo_rectangle(lc, 0, 0, w, h);
    SourceRadial(lc, cx, cy, w * 0.45, std::hypot(w, h) * 0.6, {{0, Rgba::Hex(0x000000, 0)}, {1, Rgba::Hex(0x000000, 0.55)}});
    cairo_fill(lc);
  });

  // A scatter of faint suits.
  Scatter scatter(42);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = (col + (row % 2 ? 0.5 : 0.0)) * w / 4.5 + scatter.Range(-20, 20);
      const double y = row * h / 8.5 + 60 + scatter.Range(-20, 20);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, scatter.Range(-0.5, 0.5));
      PlainSuitPath(cr, suits[(row + col) % 4], 0, 0, 70);
      cairo_restore(cr);
    }
  }
  SetColor(cr, Rgba::Hex(0xffffff, 0.045));
  cairo_fill(cr);
}

}  // namespace

void AddBackgrounds(Catalog& catalog) {
  catalog.Add("UI/FeltBg", {1080, 1920}, PaintFelt);
  catalog.Add("UI/SplashBg", {1080, 1920}, PaintSplash);
}

}  // namespace art::scene
