/*
 * Cairo building blocks of three kinds: some only add to the current path, some only set a
 * gradient as the source, and the rest paint at once by combining the two. Glows and shadows share
 * one fade curve, AddFalloff, while GlossyBody stacks gradient-filled rounded rectangles and
 * finishes with a Glow. The path functions append without clearing, so a path still pending is
 * filled together with the next shape. Cairo ties a gradient to the transform in force when it is
 * set, so the transform has to come first.
 */
#include "art/scene_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/text_layout.h"

namespace art::scene {

namespace {

void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.color.a);
}

// A smooth fall from full `color` at offset `full` to nothing at offset `zero`; offsets below 0 are
// folded into one stop at 0 so the curve still lines up with its neighbours.
void AddFalloff(cairo_pattern_t* p, double full, double zero, Rgba color) {
  // Nine stops approximate a smoothstep curve, which is level at both ends, so neither end of the
  // fade shows a hard line. A quarter of the way along 0.84 of the alpha is left, and halfway
  // exactly half.
  constexpr int kSteps = 8;
  bool first = true;
  for (int i = 0; i <= kSteps; ++i) {
    const double f = static_cast<double>(i) / kSteps;
    const double at = full + (zero - full) * f;
    const double keep = 1.0 - f * f * (3 - 2 * f);
    if (at < 0) continue;
    // The fade began before offset 0, so the value it has reached there is computed directly. With
    // full = -0.5 and zero = 1, the samples at -0.5, -0.31 and -0.13 are skipped, offset 0 gets
    // 0.74 of the alpha, and the next stop is at 0.0625.
    if (first && at > 0 && full < 0) {
      const double f0 = (0 - full) / (zero - full);
      const double keep0 = 1.0 - f0 * f0 * (3 - 2 * f0);
      cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, color.a * keep0);
    }
    first = false;
    cairo_pattern_add_color_stop_rgba(p, std::min(at, 1.0), color.r, color.g, color.b, color.a * keep);
  }
}

void FillBox(cairo_t* cr, cairo_pattern_t* p, double x0, double y0, double x1, double y1) {
  // DropShadow passes empty boxes when its corners use up a whole side; they are skipped here.
  if (x1 <= x0 || y1 <= y0) return;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
}

}  // namespace

// The layer's size follows the device size of the box: 1080 x 1920 drawn at scale 1 with `reduce`
// 8 gives 135 x 240 pixels. Both w and h must be non-zero, since the scales divide by them.
void PaintSmooth(cairo_t* cr, double w, double h, double reduce, const std::function<void(cairo_t*)>& paint) {
  double dx = w, dy = h;
  cairo_user_to_device_distance(cr, &dx, &dy);
  const int sw = std::max(2, static_cast<int>(std::ceil(std::abs(dx) / reduce)));
  const int sh = std::max(2, static_cast<int>(std::ceil(std::abs(dy) / reduce)));
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* lc = cairo_create(layer);
  // Lets `paint` work in the caller's units although the layer is smaller.
  cairo_scale(lc, sw / w, sh / h);
  paint(lc);
  cairo_destroy(lc);
  cairo_save(cr);
  cairo_scale(cr, w / sw, h / sh);
  cairo_set_source_surface(cr, layer, 0, 0);
  // Filter and extend belong to the source pattern, so they can be set only once the surface is
  // the source. Padding repeats the border pixels; without it the stretched edges would blend into
  // transparency.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, sw, sh);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  // The context holds its own reference to the source, so ours can be released at once.
  cairo_pattern_destroy(p);
}

void SourceRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void SourceGold(cairo_t* cr, double y0, double y1) {
  SourceLinear(cr, 0, y0, 0, y1,
               {{0, Rgba::Hex(0xfff7cc)},
                {0.2, Rgba::Hex(0xffdc62)},
                {0.48, Rgba::Hex(0xf0a41e)},
                {0.6, Rgba::Hex(0xffd658)},
                {0.82, Rgba::Hex(0xe3961c)},
                {1, Rgba::Hex(0xa45c0c)}});
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
  // Without a new subpath, cairo_arc would join any current point to the circle with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Minus a quarter turn points up, because y grows downwards. Tips and notches alternate every
    // pi / points: 36 degrees apart for five tips.
    const double a = rotation - M_PI / 2 + M_PI * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void RaysPath(cairo_t* cr, double cx, double cy, double radius, int count, double share, double rotation) {
  const double slot = 2 * M_PI / count;
  for (int i = 0; i < count; ++i) {
    const double a = rotation - M_PI / 2 + slot * i;
    cairo_move_to(cr, cx, cy);
    // The wedge is centred on its angle. With 24 rays and a share of 0.45, each slot is 15
    // degrees, the wedge 6.75 and the gap 8.25.
    cairo_arc(cr, cx, cy, radius, a - slot * share / 2, a + slot * share / 2);
    cairo_close_path(cr);
  }
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgba color) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddFalloff(p, 0, 1, color);
  // Joins whatever path is pending, so callers must have filled or cleared theirs.
  CirclePath(cr, cx, cy, radius);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba color) {
  Glow(cr, cx, cy, radius * 0.8, color.WithAlpha(color.a * 0.45));
  auto twinkle = [&](double r, double turn) {
    const double k = 0.14 * r;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, -r);
    // Both control points sit at the same spot near the centre, which pulls the side inwards and
    // leaves a thin tip.
    cairo_curve_to(cr, k, -k, k, -k, r, 0);
    cairo_curve_to(cr, k, k, k, k, 0, r);
    cairo_curve_to(cr, -k, k, -k, k, -r, 0);
    cairo_curve_to(cr, -k, -k, -k, -k, 0, -r);
    cairo_close_path(cr);
    // Points are transformed as they are added, so the path stays turned after the restore, which
    // undoes only the transform.
    cairo_restore(cr);
    SetColor(cr, color);
    cairo_fill(cr);
  };
  twinkle(radius * 0.5, M_PI / 4);
  twinkle(radius, 0);
  Glow(cr, cx, cy, radius * 0.22, kWhite);
}

void DropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, Rgba color) {
  // A blur of at least 0.5 keeps the gradients from having zero length. The radius is raised to
  // the blur so the corner fade fits, but capped at half the shorter side so corners never
  // overlap. For a 200 x 100 box with radius 20 and blur 8, the columns split at -8, 20, 180 and
  // 208 from x.
  const double b = std::max(blur, 0.5);
  const double r = std::min(std::max(radius, b), std::min(w, h) / 2);
  const double x0 = x - b, x1 = x + r, x2 = x + w - r, x3 = x + w + b;
  const double y0 = y - b, y1 = y + r, y2 = y + h - r, y3 = y + h + b;
  cairo_save(cr);
  // The nine pieces must tile exactly, so edge smoothing would only leave faint seams between them.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Corners fade from r - b to r + b around their centre, the same band, b either side of the
  // outline, that the edge strips use, so the pieces meet at equal alpha. It goes negative only
  // when the cap makes r smaller than b, and then the solid middle is empty.
  const double cornerFull = (r - b) / (r + b);
  const struct {
    double cx, cy, bx0, by0, bx1, by1;
  } corners[] = {{x1, y1, x0, y0, x1, y1}, {x2, y1, x2, y0, x3, y1}, {x1, y2, x0, y2, x1, y3}, {x2, y2, x2, y2, x3, y3}};
  for (const auto& c : corners) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.cx, c.cy, 0, c.cx, c.cy, r + b);
    AddFalloff(p, cornerFull, 1, color);
    FillBox(cr, p, c.bx0, c.by0, c.bx1, c.by1);
    cairo_pattern_destroy(p);
  }
  const struct {
    double fx, fy, zx, zy, bx0, by0, bx1, by1;
  } edges[] = {{x1, y + b, x1, y0, x1, y0, x2, y1},
               {x1, y + h - b, x1, y3, x1, y2, x2, y3},
               {x + b, y1, x0, y1, x0, y1, x1, y2},
               {x + w - b, y1, x3, y1, x2, y1, x3, y2}};
  for (const auto& e : edges) {
    cairo_pattern_t* p = cairo_pattern_create_linear(e.fx, e.fy, e.zx, e.zy);
    AddFalloff(p, 0, 1, color);
    FillBox(cr, p, e.bx0, e.by0, e.bx1, e.by1);
    cairo_pattern_destroy(p);
  }
  cairo_pattern_t* solid = cairo_pattern_create_rgba(color.r, color.g, color.b, color.a);
  FillBox(cr, solid, x1, y1, x2, y2);
  cairo_pattern_destroy(solid);
  cairo_restore(cr);
}

void InsetShade(cairo_t* cr, double top, double depth, Rgba color) {
  cairo_save(cr);
  // Clipping consumes the path, and the restore below lifts the clip again.
  cairo_clip(cr);
  SourceLinear(cr, 0, top, 0, top + depth, {{0, color}, {1, color.WithAlpha(0)}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void GlossyBody(cairo_t* cr, double x, double y, double w, double h, double radius, double depth,
                const ButtonColors& colors) {
  // The rim is 2.5% of the shorter side, which overtakes the 2.5 minimum above 100 units.
  const double rim = std::max(2.5, std::min(w, h) * 0.025);
  RoundedRect(cr, x, y, w, h, radius);
  SetColor(cr, colors.rim);
  cairo_fill(cr);

  const double ix = x + rim, iy = y + rim, iw = w - 2 * rim, ih = h - 2 * rim, ir = std::max(0.0, radius - rim);
  RoundedRect(cr, ix, iy, iw, ih, ir);
  // The gradient spans twice `depth`, but the face hides its upper half, so the visible edge
  // starts at the midway shade.
  SourceLinear(cr, 0, iy + ih - depth * 2, 0, iy + ih, {{0, colors.side.Shade(0.1)}, {1, colors.side.Shade(-0.25)}});
  cairo_fill(cr);

  // The face is shorter than the inner body by `depth`, which must therefore stay below ih.
  const double fh = ih - depth;
  RoundedRect(cr, ix, iy, iw, fh, ir);
  SourceLinear(cr, 0, iy, 0, iy + fh, {{0, colors.light}, {0.55, colors.base.Shade(0.08)}, {1, colors.base}});
  cairo_fill_preserve(cr);

  cairo_save(cr);
  // The clip cuts off the outer half of the lip's stroke: at the smallest rim the line is 4 wide
  // and 2 shows. The path is kept for the fill and stroke that follow.
  cairo_clip_preserve(cr);
  // Light bouncing back from below, and a thin bright lip along the top.
  SourceLinear(cr, 0, iy + fh, 0, iy + fh * 0.6,
               {{0, colors.light.WithAlpha(0.45)}, {1, colors.light.WithAlpha(0)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(3.0, rim * 1.6));
  SourceLinear(cr, 0, iy, 0, iy + fh * 0.5, {{0, kWhite.WithAlpha(0.7)}, {1, kWhite.WithAlpha(0)}});
  cairo_stroke(cr);
  cairo_restore(cr);

  const double g = std::min(iw, fh) * 0.08;
  const double gh = fh * 0.46;
  RoundedRect(cr, ix + g, iy + g * 0.6, iw - 2 * g, gh, std::max(0.0, ir - g));
  SourceLinear(cr, 0, iy + g * 0.6, 0, iy + g * 0.6 + gh, {{0, kWhite.WithAlpha(0.6)}, {1, kWhite.WithAlpha(0.06)}});
  cairo_fill(cr);

  const double sr = std::min(iw, fh) * 0.07;
  cairo_save(cr);
  // The glow is stretched to 1.6 * sr sideways, so a distance of at least 2.4 * sr keeps it inside
  // the face's left edge.
  cairo_translate(cr, ix + std::max(ir * 0.75, sr * 2.4), iy + g * 0.6 + gh * 0.42);
  cairo_scale(cr, 1.6, 1);
  Glow(cr, 0, 0, sr, kWhite.WithAlpha(0.9));
  cairo_restore(cr);
}

void DrawInkCentredText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgba fill, Rgba outline,
                        double outlineWidth) {
  cairo_save(cr);
  const engine::TextLayout layout(text, {size, true}, engine::TextAlign::Left, 0, cr);
  const engine::TextBox ink = layout.Ink();
  // Subtracting the ink's own offset and half its size centres it: with ink.x 3, width 20 and cx
  // 50 the origin is 37 and the ink spans 40 to 60.
  layout.AddPath(cr, cx - ink.x - ink.width / 2, cy - ink.y - ink.height / 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    // A stroke straddles the outline and the fill then covers its inner half, so the width is
    // doubled to leave `outlineWidth` outside.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A 32-bit xorshift step. Zero would repeat forever, but the constructor sets the lowest bit and
// these steps never turn a non-zero state into zero.
double Scatter::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the top 24 bits and divides by 2^24, so the largest result is 16777215 / 16777216, just
  // under 1.
  return (state_ >> 8) / 16777216.0;
}

}  // namespace art::scene
