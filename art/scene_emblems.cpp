/*
 * Paints four gold emblems onto a caller's cairo context, each built up from back to front: a dark
 * outline first, then gold, inner shapes and highlights. The trophy and the flame are drawn in
 * fixed design coordinates that a transform scales, while the badge and the star work out each
 * measure from their radius. Each function brackets its work in cairo_save and cairo_restore, so
 * transforms, line widths and joins do not leak to the caller. Later layers cover parts of earlier
 * ones, so the order of the steps matters.
 */
#include "art/scene_emblems.h"

#include <cmath>

#include "art/scene_draw.h"

namespace art::scene {

// Works in a design square of 100 units centred on the origin, so line widths scale too: a size of
// 72 gives a scale of 0.72 and a 10-unit stroke comes out 7.2 wide. The size must not be zero, as
// cairo rejects a scale that can't be inverted.
void DrawTrophy(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100, size / 100);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Rgba outline = Rgba::Hex(0x6b3a06);

  // Both handles go into one path, mirrored by the sign of x. Their ends lie inside the cup, which
  // is painted later and hides them.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 30, -36);
    cairo_curve_to(cr, side * 52, -38, side * 50, -6, side * 18, -2);
  }
  SetColor(cr, outline);
  cairo_set_line_width(cr, 10);
  // Keeping the path lets the 5-unit gold stroke run down the middle of the 10-unit dark one,
  // leaving 2.5 units of outline on either side.
  cairo_stroke_preserve(cr);
  SourceGold(cr, -40, 0);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);

  cairo_move_to(cr, -34, -44);
  cairo_line_to(cr, 34, -44);
  cairo_curve_to(cr, 34, -8, 20, 6, 7, 10);
  cairo_line_to(cr, 7, 20);
  cairo_curve_to(cr, 7, 26, 14, 29, 20, 32);
  cairo_line_to(cr, -20, 32);
  cairo_curve_to(cr, -14, 29, -7, 26, -7, 20);
  cairo_line_to(cr, -7, 10);
  cairo_curve_to(cr, -20, 6, -34, -8, -34, -44);
  cairo_close_path(cr);
  SourceLinear(cr, -34, 0, 34, 0,
               {{0, Rgba::Hex(0xe9a21f)}, {0.3, Rgba::Hex(0xfff1a8)}, {0.55, Rgba::Hex(0xffd04a)}, {1, Rgba::Hex(0xb8700f)}});
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // The squash applies only while the circle is added to the path. Restoring before the stroke
  // keeps the rim line evenly thick. The half height is 33 * 0.18, about 6, which matches the
  // gradient from -50 to -38.
  cairo_save(cr);
  cairo_translate(cr, 0, -44);
  cairo_scale(cr, 1, 0.18);
  CirclePath(cr, 0, 0, 33);
  cairo_restore(cr);
  SourceLinear(cr, 0, -50, 0, -38, {{0, Rgba::Hex(0x9a5a0c)}, {1, Rgba::Hex(0xe9a21f)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xfff3c0));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  StarPath(cr, 0, -20, 12, 5, 5);
  SetColor(cr, Rgba::Hex(0xfff8d8));
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xc07a12));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // The plinth starts at 31, one unit above the cup's foot at 32, so no gap shows between them.
  RoundedRect(cr, -27, 31, 54, 18, 4);
  SourceLinear(cr, 0, 31, 0, 49, {{0, Rgba::Hex(0x3a4f80)}, {1, Rgba::Hex(0x15203f)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0x0b1226));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, -13, 36, 26, 8, 2);
  SourceGold(cr, 36, 44);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawPistiBadge(cairo_t* cr, double cx, double cy, double radius, bool spikes) {
  const double r = radius;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (spikes) {
    StarPath(cr, cx, cy, r * 0.97, r * 0.76, 14);
  } else {
    StarPath(cr, cx, cy, r * 0.97, r * 0.9, 28);
  }
  SetColor(cr, Rgba::Hex(0x6b3a06));
  cairo_set_line_width(cr, r * 0.09);
  // The fill that follows covers the inner half of this stroke, so 0.045r of outline stays visible
  // and the badge reaches about 1.015r, slightly past `radius`.
  cairo_stroke_preserve(cr);
  SourceGold(cr, cy - r, cy + r);
  cairo_fill(cr);
  CirclePath(cr, cx, cy, r * 0.7);
  SourceLinear(cr, 0, cy - r * 0.7, 0, cy + r * 0.7, {{0, Rgba::Hex(0xb36a0e)}, {1, Rgba::Hex(0xffe27a)}});
  cairo_fill(cr);
  CirclePath(cr, cx, cy, r * 0.6);
  SourceRadial(cr, cx, cy - r * 0.25, 0, r * 0.8, {{0, Rgba::Hex(0xff6a52)}, {1, Rgba::Hex(0xa3141a)}});
  cairo_fill(cr);
  DrawInkCentredText(cr, "P", cx, cy, r * 0.9, kWhite, Rgba::Hex(0x5a0a0c), r * 0.05);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - r * 0.32);
  cairo_scale(cr, 1.6, 0.7);
  Glow(cr, 0, 0, r * 0.3, kWhite.WithAlpha(0.45));
  cairo_restore(cr);
  cairo_restore(cr);
}

void DrawLevelStar(cairo_t* cr, double cx, double cy, double radius) {
  const double r = radius, inner = r * 0.52;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The tips stop at 0.93r because the stroke adds half of 0.14r: with a radius of 100, 93 + 7
  // ends exactly at 100.
  StarPath(cr, cx, cy, r * 0.93, inner * 0.93, 5);
  SetColor(cr, Rgba::Hex(0x7a3f06));
  cairo_set_line_width(cr, r * 0.14);
  cairo_stroke_preserve(cr);
  SourceGold(cr, cy - r, cy + r * 0.8);
  cairo_fill(cr);
  // Bevel: each point split along its ridge, one half lit and one half in shade.
  for (int i = 0; i < 5; ++i) {
    // The first tip points straight up, as y grows downwards, and the others follow every 72
    // degrees. The valleys lie 36 degrees to either side. These angles and radii must match the
    // star outline above.
    const double tip = -M_PI / 2 + 2 * M_PI * i / 5;
    for (int half = -1; half <= 1; half += 2) {
      const double valley = tip + half * M_PI / 5;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + r * 0.93 * std::cos(tip), cy + r * 0.93 * std::sin(tip));
      cairo_line_to(cr, cx + inner * 0.93 * std::cos(valley), cy + inner * 0.93 * std::sin(valley));
      cairo_close_path(cr);
      SetColor(cr, half < 0 ? kWhite.WithAlpha(0.22) : Rgba::Hex(0x8a4a06, 0.16));
      cairo_fill(cr);
    }
  }
  // This smaller star covers the ridges where they meet, so the bevel shows only towards the edge.
  StarPath(cr, cx, cy, r * 0.6, inner * 0.6, 5);
  SourceLinear(cr, 0, cy - r * 0.6, 0, cy + r * 0.5, {{0, Rgba::Hex(0xffe680)}, {1, Rgba::Hex(0xf0a524)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xfff6cc, 0.8));
  cairo_set_line_width(cr, r * 0.025);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawFlameBadge(cairo_t* cr, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Adds the path under whatever transform is current, which lets the same outline serve for the
  // inner flame.
  auto flame = [&] {
    cairo_move_to(cr, 120, 230);
    cairo_curve_to(cr, 58, 230, 26, 188, 30, 142);
    cairo_curve_to(cr, 33, 104, 52, 80, 56, 44);
    cairo_curve_to(cr, 76, 62, 86, 82, 88, 100);
    cairo_curve_to(cr, 92, 62, 104, 34, 124, 6);
    cairo_curve_to(cr, 142, 42, 160, 70, 158, 104);
    cairo_curve_to(cr, 168, 92, 180, 78, 190, 56);
    cairo_curve_to(cr, 210, 96, 214, 124, 210, 150);
    cairo_curve_to(cr, 206, 196, 176, 230, 120, 230);
    cairo_close_path(cr);
  };
  flame();
  SetColor(cr, Rgba::Hex(0x7a1206));
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  SourceRadial(cr, 120, 175, 20, 170,
               {{0, Rgba::Hex(0xffe45a)}, {0.45, Rgba::Hex(0xff9a1e)}, {0.8, Rgba::Hex(0xf0461e)}, {1, Rgba::Hex(0xc8201a)}});
  cairo_fill(cr);
  cairo_save(cr);
  // Shrinks the flame about its base, moving (120, 230) to (120, 226). The tip at (124, 6) lands
  // at about (122.8, 64.7), near the start of the gradient at 60.
  cairo_translate(cr, 120, 226);
  cairo_scale(cr, 0.7, 0.72);
  cairo_translate(cr, -120, -230);
  flame();
  cairo_restore(cr);
  SourceLinear(cr, 0, 60, 0, 230, {{0, Rgba::Hex(0xffd24a, 0.9)}, {1, Rgba::Hex(0xfff6b0)}});
  cairo_fill(cr);

  CirclePath(cr, 120, 156, 58);
  SetColor(cr, Rgba::Hex(0x7a1206));
  cairo_fill(cr);
  CirclePath(cr, 120, 156, 54);
  SourceGold(cr, 100, 212);
  cairo_fill(cr);
  CirclePath(cr, 120, 156, 47);
  SourceRadial(cr, 120, 140, 0, 60, {{0, Rgba::Hex(0xa8281a)}, {1, Rgba::Hex(0x4a0a06)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 120, 128);
  cairo_scale(cr, 1.7, 0.6);
  Glow(cr, 0, 0, 22, kWhite.WithAlpha(0.3));
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace art::scene
