/*
 * Adds the shapes, shadows, textures and lettering that icons and portraits are composed from. The
 * path functions only extend the current path, and the gradient fills keep it, so callers decide
 * when to stroke or clear. BlurredShadow and MakeTilePattern read the context's matrix and work in
 * device pixels through a small offscreen surface. IconTile combines the shadow, gradient and edge
 * helpers into one finished tile, and DrawLettering stacks shadow, outline and gradient fill from
 * a single text layout.
 */
#include "art/profile_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/text_layout.h"

namespace art::profile {

// A unit circle is added under a stretched matrix. The path survives cairo_restore but the stretch
// does not, so a later stroke has an even width all round. Both radii must be non-zero, since
// cairo rejects a scale of zero.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Angles run clockwise from straight up: five points make ten vertices 36 degrees apart,
    // alternating between the outer and inner radius.
    const double angle = rotation + M_PI * i / points;
    const double x = cx + radius * std::sin(angle);
    const double y = cy - radius * std::cos(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

// Hashes the two numbers into a repeatable value from 0 up to but not including 1, so a picture
// comes out the same at every repaint. Unsigned arithmetic lets the products wrap harmlessly.
// Index 0 with salt 0 gives exactly 0.
double Jitter(int index, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(index) * 0x9E3779B1u ^
                    static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// The stroke comes second so that its inner half lies over the fill; it also consumes the path.
void FillThenStroke(cairo_t* cr, Rgba fill, Rgba stroke, double lineWidth) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, stroke);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FillVertical(cairo_t* cr, double top, double bottom, Rgba from, Rgba to) {
  FillLinear(cr, 0, top, 0, bottom, from, to);
}

void BlurredShadow(cairo_t* cr, double x, double y, double w, double h, double blur, double dx,
                   double dy, Rgba color, const std::function<void(cairo_t*)>& shape, Box hole) {
  // Worked in device pixels, so a turned card still gets an upright, cheaply stretched shadow
  // that falls downwards on screen.
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  // The square root of the determinant is the mean scale, unaffected by rotation: a card turned at
  // double size still gives 2.
  const double scale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
  // One pixel of the small surface covers a whole blur radius, so a blur of 5 at scale 2 makes
  // cells of 10 device pixels. Enlarging them smoothly is what produces the blur.
  const double cell = std::max(1.0, blur * scale);
  // Two empty cells on each side leave room for the edge to fade to nothing before the surface
  // ends.
  const double margin = 2 * cell;
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const auto& [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
    double px = cx, py = cy;
    cairo_user_to_device(cr, &px, &py);
    left = std::min(left, px);
    top = std::min(top, py);
    right = std::max(right, px);
    bottom = std::max(bottom, py);
  }
  left = std::floor(left - margin);
  top = std::floor(top - margin);
  right = std::ceil(right + margin);
  bottom = std::ceil(bottom + margin);
  const int cols = static_cast<int>(std::ceil((right - left) / cell)) + 1;
  const int rows = static_cast<int>(std::ceil((bottom - top) / cell)) + 1;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols, rows);
  cairo_t* sc = cairo_create(small);
  // Cairo applies the last transform first: a point goes through the caller's matrix to device
  // pixels, is moved to the surface's corner, then shrunk to cells.
  cairo_scale(sc, 1 / cell, 1 / cell);
  cairo_translate(sc, -left, -top);
  cairo_transform(sc, &ctm);
  shape(sc);
  SetColor(sc, color);
  cairo_fill(sc);
  cairo_destroy(sc);

  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(small);
  // The pattern holds its own reference to the surface, so this one can be dropped already.
  cairo_surface_destroy(small);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
  // The offset is scaled but not rotated, which keeps the shadow falling the same way on a turned
  // card.
  const double shiftX = dx * scale, shiftY = dy * scale;
  cairo_matrix_t toSmall;
  cairo_matrix_init_scale(&toSmall, 1 / cell, 1 / cell);
  cairo_matrix_translate(&toSmall, -left - shiftX, -top - shiftY);
  cairo_pattern_set_matrix(pattern, &toSmall);
  cairo_save(cr);
  // The pattern matrix expects device coordinates, so the identity has to be in place before the
  // source is set. The rectangles below join the current path, so cr should arrive without one.
  cairo_identity_matrix(cr);
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, left + shiftX, top + shiftY, right - left, bottom - top);
  // The hole is converted corner and size only, which holds just for an unrotated matrix. Under
  // the even-odd rule the second rectangle cuts out an area the caller will cover anyway; a turned
  // card fills the whole shadow.
  const bool upright = ctm.xy == 0 && ctm.yx == 0;
  if (upright && hole.w > 0 && hole.h > 0) {
    cairo_rectangle(cr, ctm.x0 + hole.x * ctm.xx, ctm.y0 + hole.y * ctm.yy, hole.w * ctm.xx,
                    hole.h * ctm.yy);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

// The content is painted into a group and then poured through the shape in one fill, so the edge
// is antialiased once for the finished picture rather than once per layer.
void PaintShaped(cairo_t* cr, const std::function<void(cairo_t*)>& shape,
                 const std::function<void(cairo_t*)>& content, bool evenOdd) {
  cairo_save(cr);
  cairo_push_group(cr);
  content(cr);
  // Paths are not undone with the group, so a leftover from content would otherwise be filled
  // along with the shape.
  cairo_new_path(cr);
  cairo_pop_group_to_source(cr);
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  shape(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Leaves an open path for stroking; cairo links the two arcs with the straight edge. Each outer
// end stops 0.08 of a half turn, about 14 degrees, short of the side.
void RoundedEdgePath(cairo_t* cr, double x, double y, double w, double h, double radius, bool top) {
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The ends stop short of the sides so the line tapers off inside the corners.
  if (top) {
    cairo_arc(cr, x + r, y + r, r, M_PI * 1.08, M_PI * 1.5);
    cairo_arc(cr, x + w - r, y + r, r, M_PI * 1.5, M_PI * 1.92);
  } else {
    cairo_arc(cr, x + w - r, y + h - r, r, M_PI * 0.08, M_PI * 0.5);
    cairo_arc(cr, x + r, y + h - r, r, M_PI * 0.5, M_PI * 0.92);
  }
}

void FillVertical3(cairo_t* cr, double top, double bottom, Rgba a, Rgba b, Rgba c, double middle) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, middle, b.r, b.g, b.b, b.a);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, c.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void EllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Squashes a circle of radius rx into the ellipse, gradient included: rx 40 and ry 10 give a
  // factor of 0.25. rx must not be zero.
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, color.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, color.r, color.g, color.b, color.a * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

cairo_pattern_t* MakeTilePattern(cairo_t* cr, double tile,
                                 const std::function<void(cairo_t*)>& paintCell) {
  // The cell is painted in whole screen pixels and the pattern is pinned to the screen grid, so
  // filling with it copies pixels instead of resampling them (the repeat drifts by a fraction of
  // a pixel per cell, which no texture shows).
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  const double scale = std::sqrt(std::abs(ctm.xx * ctm.yy - ctm.xy * ctm.yx));
  const int pixels = std::max(1, static_cast<int>(std::lround(tile * scale)));
  cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
  cairo_t* cellCr = cairo_create(cell);
  // Rounding is absorbed here: a tile of 12 units at scale 1.3 becomes 16 pixels, and a scale of
  // 16 / 12 makes the cell fill them exactly.
  cairo_scale(cellCr, pixels / tile, pixels / tile);
  paintCell(cellCr);
  cairo_destroy(cellCr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
  cairo_surface_destroy(cell);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // This matrix cancels the context's own, leaving one pattern pixel per device pixel, provided
  // the pattern is set as source under the same transform. The caller owns the returned pattern
  // and must destroy it.
  cairo_pattern_set_matrix(pattern, &ctm);
  return pattern;
}

void IconTile(cairo_t* cr, double size) {
  const double inset = size * 0.05;
  const double side = size - 2 * inset;
  const double radius = size * 0.2;
  BlurredShadow(cr, inset, inset, side, side, size * 0.03, 0, size * 0.02, Rgba::Hex(0x0B1A33, 0.4),
                [&](cairo_t* c) { RoundedRect(c, inset, inset, side, side, radius); });
  RoundedRect(cr, inset, inset, side, side, radius);
  FillVertical(cr, inset, inset + side, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xDCE4EE));
  // The gradient fill kept the tile's path, which the bevel strokes would otherwise trace as well.
  cairo_new_path(cr);
  // A bevel: light along the top edge, a darker lip along the bottom.
  cairo_set_line_width(cr, 2);
  RoundedEdgePath(cr, inset + 1.5, inset + 1.5, side - 3, side - 3, radius - 1.5, true);
  SetColor(cr, Rgba::Hex(0xFFFFFF, 0.95));
  cairo_stroke(cr);
  RoundedEdgePath(cr, inset + 1.5, inset + 1.5, side - 3, side - 3, radius - 1.5, false);
  SetColor(cr, Rgba::Hex(0x73879F, 0.4));
  cairo_stroke(cr);
  RoundedRect(cr, inset, inset, side, side, radius);
  SetColor(cr, Rgba::Hex(0x8C9BB0, 0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Measures the bold glyphs' ink rather than their advance, the same width DrawLettering centres on
// and returns; outlines are not counted.
double InkWidth(cairo_t* cr, const char* text, double size) {
  return engine::TextLayout(text, {size, true}, engine::TextAlign::Left, 0, cr).Ink().width;
}

double DrawLettering(cairo_t* cr, const char* text, double cx, double cy, const Lettering& style) {
  cairo_save(cr);
  const engine::TextLayout layout(text, {style.size, true}, engine::TextAlign::Left, 0, cr);
  const engine::TextBox ink = layout.Ink();
  // Ink y is negative above the baseline, so negating it gives the height of a capital. Using a
  // fixed "H" keeps words level whether or not they have descenders.
  const double capHeight = -engine::TextLayout("H", {style.size, true}, engine::TextAlign::Left, 0, cr).Ink().y;
  // With cx 100, an ink offset of 2 and a width of 60, x is 68 and the ink spans 70 to 130.
  const double x = cx - ink.x - ink.width / 2;
  const double baseline = cy + capHeight / 2;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow.a > 0) {
    layout.AddPath(cr, x, baseline + style.shadowOffset);
    SetColor(cr, style.shadow);
    // The shadow is widened like the outline, so it matches the full silhouette of the letters.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  layout.AddPath(cr, x, baseline);
  if (style.outlineWidth > 0) {
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  // Painted after the outline to cover its inner half. The gradient spans the capital height, and
  // descenders below it continue in the bottom colour.
  FillVertical(cr, cy - capHeight / 2, cy + capHeight / 2, style.top, style.bottom);
  cairo_new_path(cr);
  cairo_restore(cr);
  return ink.width;
}

}  // namespace art::profile
