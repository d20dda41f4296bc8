// The two full-screen backgrounds: the felt (tinted by the game) and the splash.

#include <cmath>

#include "art/scene_cards.h"
#include "art/scene_draw.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// Painted in whites and light greys only: the game multiplies it by the board's colour.
void PaintFelt(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.46;
  cairo_rectangle(cr, 0, 0, w, h);
  SourceRadial(cr, cx, cy, 0, std::hypot(w, h) * 0.55,
               {{0, Rgba::Hex(0xffffff)}, {0.45, Rgba::Hex(0xf3f3f3)}, {1, Rgba::Hex(0xd4d4d4)}});
  cairo_fill(cr);

  // A faint diamond lattice, pressed into the cloth: a dark groove with a light edge beside it.
  const double step = 120;
  cairo_set_line_width(cr, 2);
  for (int pass = 0; pass < 2; ++pass) {
    const double shift = pass == 0 ? 0 : 2;
    for (double d = -h; d <= w + h; d += step) {
      cairo_move_to(cr, d + shift, 0);
      cairo_line_to(cr, d - h * 0.6 + shift, h);
      cairo_move_to(cr, d - w + shift, 0);
      cairo_line_to(cr, d - w + h * 0.6 + shift, h);
    }
    SetColor(cr, pass == 0 ? Rgba::Hex(0x000000, 0.05) : Rgba::Hex(0xffffff, 0.35));
    cairo_stroke(cr);
  }

  // Fibres: a few hundred short soft strokes give the cloth a nap without per-pixel noise.
  Scatter scatter(7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 320; ++i) {
    const double x = scatter.Range(0, w), y = scatter.Range(0, h);
    const double a = scatter.Range(0, M_PI), len = scatter.Range(10, 26);
    cairo_move_to(cr, x, y);
    cairo_rel_curve_to(cr, len * 0.3 * std::cos(a), len * 0.3 * std::sin(a) + 3, len * 0.7 * std::cos(a),
                       len * 0.7 * std::sin(a) - 3, len * std::cos(a), len * std::sin(a));
  }
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Rgba::Hex(0x000000, 0.035));
  cairo_stroke(cr);

  // The table's centre: a soft pool of light inside two thin rings.
  Glow(cr, cx, cy, 620, Rgba::Hex(0xffffff, 0.55));
  for (const double r : {400.0, 418.0}) {
    CirclePath(cr, cx, cy, r);
    cairo_set_line_width(cr, r < 410 ? 3 : 1.5);
    SetColor(cr, Rgba::Hex(0x000000, 0.05));
    cairo_stroke(cr);
    CirclePath(cr, cx, cy + 2, r);
    SetColor(cr, Rgba::Hex(0xffffff, 0.4));
    cairo_stroke(cr);
  }

  // Vignette towards the corners.
  cairo_rectangle(cr, 0, 0, w, h);
  SourceRadial(cr, cx, cy, std::min(w, h) * 0.55, std::hypot(w, h) * 0.6,
               {{0, Rgba::Hex(0x000000, 0)}, {0.6, Rgba::Hex(0x000000, 0.08)}, {1, Rgba::Hex(0x000000, 0.24)}});
  cairo_fill(cr);
}

void PaintSplash(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  SourceLinear(cr, 0, 0, 0, h,
               {{0, Rgba::Hex(0x0d5e4f)}, {0.45, Rgba::Hex(0x0a4a3c)}, {1, Rgba::Hex(0x03201d)}});
  cairo_fill(cr);
  const double cx = w / 2, cy = h * 0.45;

  // Very faint rays and the warm glow in the middle.
  RaysPath(cr, cx, cy, h * 0.9, 24, 0.45);
  SourceRadial(cr, cx, cy, 0, h * 0.9, {{0, Rgba::Hex(0xffe6a0, 0.16)}, {1, Rgba::Hex(0xffe6a0, 0)}});
  cairo_fill(cr);
  Glow(cr, cx, cy, 900, Rgba::Hex(0xffc45a, 0.42));
  Glow(cr, cx, cy, 420, Rgba::Hex(0xfff0c0, 0.3));

  // A scatter of faint suits and golden specks.
  Scatter scatter(42);
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double x = (col + (row % 2 ? 0.5 : 0.0)) * w / 4.5 + scatter.Range(-20, 20);
      const double y = row * h / 8.5 + 60 + scatter.Range(-20, 20);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, scatter.Range(-0.5, 0.5));
      SuitPath(cr, suits[(row + col) % 4], 0, 0, 70);
      cairo_restore(cr);
    }
  }
  SetColor(cr, Rgba::Hex(0xffffff, 0.04));
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    const double x = scatter.Range(0, w), y = scatter.Range(0, h), r = scatter.Range(8, 40);
    Glow(cr, x, y, r, Rgba::Hex(0xffe3a0, scatter.Range(0.05, 0.2)));
  }

  cairo_rectangle(cr, 0, 0, w, h);
  SourceRadial(cr, cx, cy, w * 0.45, std::hypot(w, h) * 0.6,
               {{0, Rgba::Hex(0x000000, 0)}, {1, Rgba::Hex(0x000000, 0.55)}});
  cairo_fill(cr);
}

}  // namespace

void AddBackgrounds(Catalog& catalog) {
  catalog.Add("UI/FeltBg", {1080, 1920}, PaintFelt);
  catalog.Add("UI/SplashBg", {1080, 1920}, PaintSplash);
}

}  // namespace art::scene
