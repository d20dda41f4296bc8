// End of match: the gold crown, the olive wreath, fanfare trumpets, light bursts and fireworks.

#include <cmath>

#include "art/scene_draw.h"
#include "art/scene_logo.h"
#include "art/scene_parts.h"

namespace art::scene {

namespace {

// The dark edge colour shared by the crown, its gems, the knot of the wreath and the trumpet.
const Rgba kGoldOutline = Rgba::Hex(0x6b3a06);

// The path is a circle squeezed into an ellipse: the horizontal scale is rx / ry, so 18 by 13
// stretches a circle of radius 13 by about 1.38. The scale is dropped before painting, otherwise
// the outline would be thicker at the sides than at the top. ry must not be zero.
void Gem(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx / ry, 1);
  CirclePath(cr, 0, 0, ry);
  cairo_restore(cr);
  // The gradient's reach depends on ry alone. On a wide gem the far right lies beyond it and
  // simply keeps the darkest shade.
  SourceRadial(cr, cx - rx * 0.3, cy - ry * 0.35, 0, ry * 1.4, {{0, color.Shade(0.6)}, {0.5, color}, {1, color.Shade(-0.45)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Glow(cr, cx - rx * 0.35, cy - ry * 0.4, ry * 0.45, kWhite.WithAlpha(0.9));
}

// Everything is placed in a fixed 300 by 230 space that is scaled to the asked size. Parts are
// painted back to front, so moving a block changes what covers what.
void PaintCrown(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 300, h / 230);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The inner save keeps the flattening to the ground shadow: a glow of radius 120 becomes about
  // 19 tall on each side of y = 210, which just fits above the bottom edge at 230.
  cairo_save(cr);
  cairo_translate(cr, 150, 210);
  cairo_scale(cr, 1, 0.16);
  Glow(cr, 0, 0, 120, kBlack.WithAlpha(0.45));
  cairo_restore(cr);

  // Odd entries are the five peaks; even ones are the valleys between them and the two base
  // corners. The shading and the balls below pick points by that parity, so a new point must keep
  // the alternation.
  const double body[][2] = {{58, 172}, {36, 72}, {72, 120}, {96, 50}, {124, 112}, {150, 26},
                            {176, 112}, {204, 50}, {228, 120}, {264, 72}, {242, 172}};
  cairo_move_to(cr, body[0][0], body[0][1]);
  for (const auto& p : body) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 9);
  // The outline goes first and the gold fill then covers its inner half, leaving 4.5 of the 9
  // units showing. The same order is used for the balls and the band.
  cairo_stroke_preserve(cr);
  SourceGold(cr, 24, 190);
  cairo_fill(cr);
  // Shade the back of each point so the crown reads as round.
  for (int i = 1; i + 1 < 11; i += 2) {
    // Each triangle joins a peak, the next entry and a point midway between them at y = 168, for
    // example (36, 72), (72, 120) and (54, 168). They gather in one path and are filled together
    // after the loop.
    cairo_move_to(cr, body[i][0], body[i][1]);
    cairo_line_to(cr, body[i + 1][0], body[i + 1][1]);
    cairo_line_to(cr, (body[i][0] + body[i + 1][0]) / 2, 168);
    cairo_close_path(cr);
  }
  SetColor(cr, Rgba::Hex(0xa8600c, 0.3));
  cairo_fill(cr);

  for (const auto& tip : {body[1], body[3], body[5], body[7], body[9]}) {
    // The middle ball is larger, and it is found by its exact x of 150. If that peak moves in the
    // table, this test must move with it.
    CirclePath(cr, tip[0], tip[1] - 6, tip[0] == 150 ? 14 : 11);
    SetColor(cr, kGoldOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    SourceRadial(cr, tip[0] - 4, tip[1] - 11, 0, 16, {{0, Rgba::Hex(0xfffbe0)}, {0.6, kGold}, {1, kGoldDeep}});
    cairo_fill(cr);
  }

  // The band starts at y = 158, above the body's lower edge at 172, so it hides that edge and its
  // outline. It has to come after the body.
  RoundedRect(cr, 46, 158, 208, 44, 12);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SourceLinear(cr, 0, 158, 0, 202, {{0, Rgba::Hex(0xffe58a)}, {0.5, Rgba::Hex(0xe89a1e)}, {1, Rgba::Hex(0xb06a0e)}});
  cairo_fill(cr);
  RoundedRect(cr, 52, 162, 196, 12, 6);
  SetColor(cr, kWhite.WithAlpha(0.35));
  cairo_fill(cr);
  // Three gems sit on the band's centre line, y = 180, halfway between 158 and 202; the green one
  // sits higher, on the body.
  Gem(cr, 150, 180, 18, 13, Rgba::Hex(0xe0202a));
  Gem(cr, 96, 180, 11, 11, Rgba::Hex(0x2a7ae8));
  Gem(cr, 204, 180, 11, 11, Rgba::Hex(0x2a7ae8));
  Gem(cr, 150, 120, 12, 15, Rgba::Hex(0x22b04a));
  Sparkle(cr, 98, 78, 18, kWhite);
  cairo_restore(cr);
}

// The leaf is drawn along the local x axis with its stalk at the origin, so a caller gives only
// the point where it grows and the direction it points.
void Leaf(cairo_t* cr, double x, double y, double angle, double length) {
  // This is how far the control points are pulled out, not the real half width. The curve reaches
  // about 0.71 of it, so a leaf of length 54 is roughly 12 wide on each side.
  const double wid = length * 0.32;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -wid, length * 0.75, -wid * 0.9, length, 0);
  cairo_curve_to(cr, length * 0.75, wid * 0.9, length * 0.3, wid, 0, 0);
  cairo_close_path(cr);
  // The gradient is set while the rotation is active, so it runs across the leaf and turns with
  // it.
  SourceLinear(cr, 0, -wid, 0, wid, {{0, Rgba::Hex(0xb8d454)}, {0.5, Rgba::Hex(0x7c9e2a)}, {1, Rgba::Hex(0x4d6e16)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0x2e450a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, length * 0.08, 0);
  cairo_line_to(cr, length * 0.85, 0);
  SetColor(cr, Rgba::Hex(0xe4f0a0, 0.7));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintWreath(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 460, h / 260);
  const double cx = 230, cy = 112, rx = 186, ry = 116;
  for (int side = -1; side <= 1; side += 2) {
    // Angles grow clockwise on screen because y points down, so a quarter turn is the bottom of
    // the ellipse. Side 1 climbs on the left and side -1 on the right. At t = 1 a branch is 2.17
    // radians (about 124 degrees) from the bottom, which leaves the wreath open at the top.
    auto at = [&](double t) {  // t runs from the bottom (0) to the branch tip (1)
      const double a = M_PI / 2 + side * (0.12 + t * 2.05);
      return std::pair{cx + rx * std::cos(a), cy + ry * std::sin(a)};
    };
    // With no current point, the first cairo_line_to acts as a move, so the stem does not join
    // onto an earlier path.
    cairo_new_path(cr);
    for (int i = 0; i <= 24; ++i) {
      const auto [x, y] = at(i / 24.0);
      cairo_line_to(cr, x, y);
    }
    SetColor(cr, Rgba::Hex(0x5a4010));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    constexpr int kPairs = 9;
    for (int i = 0; i < kPairs; ++i) {
      // The pairs run from t of about 0.05 to 0.89, clear of both ends, and the look ahead of 0.02
      // below stays on the branch.
      const double t = (i + 0.5) / (kPairs + 0.5);
      const auto [x, y] = at(t);
      const auto [nx, ny] = at(t + 0.02);
      const double dir = std::atan2(ny - y, nx - x);
      const double len = 54 - 22 * t;
      // Multiplying by side mirrors the lean: on both branches the first leaf of a pair points
      // outward and the second, slightly shorter one inward. Lengths shrink from about 53 near the
      // bottom to 34 near the tip.
      Leaf(cr, x, y, dir - side * 0.75, len);
      Leaf(cr, x, y, dir + side * 0.75, len * 0.92);
    }
    // One last leaf continues the branch. Its direction is taken from a point just behind the tip,
    // so the curve is never asked for a t above 1.
    const auto [tx, ty] = at(1.0);
    const auto [px, py] = at(0.98);
    Leaf(cr, tx, ty, std::atan2(ty - py, tx - px), 40);
  }
  // The ribbon tying the two branches at the bottom.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Both tails and both loops go into a single path, so every outline is stroked before any red is
  // filled and no dark line crosses the bow.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx, 226);
    cairo_line_to(cr, cx + side * 52, 252);
    cairo_line_to(cr, cx + side * 40, 236);
    cairo_line_to(cr, cx + side * 58, 226);
    cairo_close_path(cr);
    cairo_move_to(cr, cx, 224);
    cairo_curve_to(cr, cx + side * 26, 200, cx + side * 46, 206, cx + side * 40, 222);
    cairo_curve_to(cr, cx + side * 36, 236, cx + side * 16, 234, cx, 224);
    cairo_close_path(cr);
  }
  SetColor(cr, Rgba::Hex(0x5a0a0c));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  SourceLinear(cr, 0, 200, 0, 252, {{0, Rgba::Hex(0xff6a52)}, {1, Rgba::Hex(0xb0161c)}});
  cairo_fill(cr);
  // The knot is painted last to cover the place where the four ribbon pieces meet.
  CirclePath(cr, cx, 224, 10);
  SourceGold(cr, 214, 234);
  cairo_fill_preserve(cr);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A trumpet with its bell at the upper left, a banner hanging from it.
void PaintTrumpet(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / 300, h / 200);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double ox = 50, oy = 58, angle = 27 * M_PI / 180;
  // Turns a distance from the bell's centre along the tube into unrotated coordinates. The banner
  // needs this because it hangs vertically: distance 72 gives about (114, 91) and 166 gives about
  // (198, 133).
  auto onAxis = [&](double t) { return std::pair{ox + t * std::cos(angle), oy + t * std::sin(angle)}; };

  // The banner hangs straight down from two points on the tube.
  const auto [ax, ay] = onAxis(72);
  const auto [bx, by] = onAxis(166);
  const double drop = 62;
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, bx, by + drop);
  // The notch is 16 units shallower than the corners, which gives the banner its swallowtail end.
  cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + drop - 16);
  cairo_line_to(cr, ax, ay + drop);
  cairo_close_path(cr);
  SetColor(cr, Rgba::Hex(0x4e0a0c));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  SourceLinear(cr, ax, 0, bx, 0, {{0, Rgba::Hex(0xf0463a)}, {1, Rgba::Hex(0xa8141c)}});
  cairo_fill(cr);
  cairo_move_to(cr, ax + 6, ay + 8);
  cairo_line_to(cr, bx - 6, by + 8);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  StarPath(cr, (ax + bx) / 2, (ay + by) / 2 + 18, 13, 5.5, 5);
  SourceGold(cr, (ay + by) / 2 + 5, (ay + by) / 2 + 31);
  cairo_fill(cr);

  // From here on, x runs along the tube from the bell and y across it. The banner had to be
  // finished first, both to hang straight and to have its top edge covered by the tube.
  cairo_translate(cr, ox, oy);
  cairo_rotate(cr, angle);
  auto horn = [&] {
    cairo_move_to(cr, 0, -50);
    cairo_curve_to(cr, 30, -30, 60, -9, 100, -8);
    cairo_line_to(cr, 226, -6);
    cairo_line_to(cr, 236, -10);
    cairo_line_to(cr, 246, -10);
    cairo_line_to(cr, 246, 10);
    cairo_line_to(cr, 236, 10);
    cairo_line_to(cr, 226, 6);
    cairo_line_to(cr, 100, 8);
    cairo_curve_to(cr, 60, 9, 30, 30, 0, 50);
    cairo_close_path(cr);
  };
  const double valves[] = {150, 168, 186};
  // The valves reach down to y = -4, below the tube's upper edge, so the horn painted later hides
  // their feet.
  for (const double v : valves) RoundedRect(cr, v - 5, -28, 10, 24, 3);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  for (const double v : valves) RoundedRect(cr, v - 5, -28, 10, 24, 3);
  SourceLinear(cr, 0, -28, 0, 0, {{0, Rgba::Hex(0xfff1a8)}, {1, Rgba::Hex(0xc27a12)}});
  cairo_fill(cr);
  for (const double v : valves) RoundedRect(cr, v - 8, -34, 16, 7, 3);
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SourceGold(cr, -34, -27);
  cairo_fill(cr);

  horn();
  SetColor(cr, kGoldOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  SourceLinear(cr, 0, -50, 0, 50,
               {{0, Rgba::Hex(0xfff6c8)}, {0.3, Rgba::Hex(0xffd04a)}, {0.55, Rgba::Hex(0xf3a421)}, {1, Rgba::Hex(0x9c560a)}});
  cairo_fill(cr);
  cairo_move_to(cr, 8, -40);
  cairo_curve_to(cr, 36, -22, 62, -6, 100, -5);
  cairo_line_to(cr, 224, -3);
  SetColor(cr, kWhite.WithAlpha(0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // The bell's mouth is a circle narrowed to 0.24 of its width; undoing the scale before the
  // stroke keeps the rim even. Its gradient runs dark to light, opposite to the horn's, so it
  // reads as hollow.
  cairo_save(cr);
  cairo_scale(cr, 0.24, 1);
  CirclePath(cr, 0, 0, 49);
  cairo_restore(cr);
  SourceLinear(cr, 0, -50, 0, 50, {{0, Rgba::Hex(0x7a4206)}, {1, Rgba::Hex(0xe9a21f)}});
  cairo_fill_preserve(cr);
  SetColor(cr, Rgba::Hex(0xfff3c0));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The scaling is already undone here, so the position is converted by hand. The radius uses only
  // the width and the sparkle stays round at any proportions.
  Sparkle(cr, 40 * w / 300, 30 * h / 200, 16 * w / 300, kWhite);
}

void PaintFirework(cairo_t* cr, double w, double h) {
  const double c = w / 2, cy = h / 2, r = std::min(w, h) / 2;
  Glow(cr, c, cy, r, Rgba::Hex(0xffd080, 0.25));
  Glow(cr, c, cy, r * 0.3, Rgba::Hex(0xfffbe0, 0.9));
  const Rgba colors[] = {Rgba::Hex(0xffd23a), Rgba::Hex(0xff4fa8), Rgba::Hex(0x4fd8ff), Rgba::Hex(0x9cff5a)};
  // The fixed seed repeats the same picture. Every draw advances the generator, so adding or
  // reordering one changes all the rays and sparks after it.
  Scatter scatter(23);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const struct {
    int count;
    double from, to, width;
  } rings[] = {{32, 0.28, 0.86, 5}, {20, 0.12, 0.55, 4}};
  for (std::size_t ring = 0; ring < 2; ++ring) {
    const auto& g = rings[ring];
    for (int i = 0; i < g.count; ++i) {
      // The second ring is turned by half a slot, 9 degrees for its 20 rays. The jitter of up to
      // 0.05 radians is small enough that neighbours never swap places.
      const double a = 2 * M_PI * (i + 0.5 * ring) / g.count + scatter.Range(-0.05, 0.05);
      const double end = r * g.to * scatter.Range(0.88, 1.0);
      const double start = r * g.from;
      // Both ring counts are multiples of four, so the colours also differ where the last ray
      // meets the first.
      const Rgba col = colors[(i + ring) % 4];
      const double x0 = c + start * std::cos(a), y0 = cy + start * std::sin(a);
      const double x1 = c + end * std::cos(a), y1 = cy + end * std::sin(a);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      SourceLinear(cr, x0, y0, x1, y1, {{0, col.WithAlpha(0)}, {0.7, col.WithAlpha(0.8)}, {1, col.Shade(0.5)}});
      cairo_set_line_width(cr, g.width);
      cairo_stroke(cr);
      Glow(cr, x1, y1, g.width * 3, col.WithAlpha(0.7));
      CirclePath(cr, x1, y1, g.width * 0.75);
      SetColor(cr, col.Shade(0.75));
      cairo_fill(cr);
    }
  }
  for (int i = 0; i < 28; ++i) {
    const double a = scatter.Range(0, 2 * M_PI), d = r * scatter.Range(0.35, 0.95);
    CirclePath(cr, c + d * std::cos(a), cy + d * std::sin(a), scatter.Range(1.2, 3));
    SetColor(cr, colors[i % 4].Shade(0.6).WithAlpha(0.85));
    cairo_fill(cr);
  }
}

}  // namespace

void AddCelebration(Catalog& catalog) {
  catalog.Add("UI/CrownGold", {300, 230}, PaintCrown);
  catalog.Add("UI/CrownOlive", {460, 260}, PaintWreath);
  catalog.Add("UI/TrumpetLeft", {300, 200}, PaintTrumpet);
  // x becomes w - x, so the bell lands at the upper right. The shift must come before the flip, or
  // the picture would fall left of the box.
  catalog.Add("UI/TrumpetRight", {300, 200}, [](cairo_t* cr, double w, double h) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    PaintTrumpet(cr, w, h);
  });
  catalog.Add("UI/BurstA", {1300, 1300}, [](cairo_t* cr, double w, double h) {
    PaintSmooth(cr, w, h, 2.5, [&](cairo_t* lc) {
      PaintRayBurst(lc, w / 2, h / 2, std::min(w, h) / 2, 28, Rgba::Hex(0xfff0b0, 0.65), Rgba::Hex(0xffc43a, 0.38));
    });
  });
  catalog.Add("UI/BurstB", {1300, 1300}, [](cairo_t* cr, double w, double h) {
    PaintSmooth(cr, w, h, 2.5, [&](cairo_t* lc) {
      const double r = std::min(w, h) / 2;
      Glow(lc, w / 2, h / 2, r * 0.75, Rgba::Hex(0xffffff, 0.35));
      PaintRayBurst(lc, w / 2, h / 2, r, 12, Rgba::Hex(0xffffff, 0.55), Rgba::Hex(0xfff6d8, 0.25), M_PI / 12);
      // Twelve wedges at a share of 0.1 are 3 degrees wide each. The gradient ends at the same
      // radius as the wedges, so they fade out without a visible arc.
      RaysPath(lc, w / 2, h / 2, r * 0.8, 12, 0.1);
      SourceRadial(lc, w / 2, h / 2, 0, r * 0.8, {{0, Rgba::Hex(0xffe890, 0.5)}, {1, Rgba::Hex(0xffe890, 0)}});
      cairo_fill(lc);
    });
  });
  catalog.Add("UI/Firework", {420, 420}, PaintFirework);
}

}  // namespace art::scene
