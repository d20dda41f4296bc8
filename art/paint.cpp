/*
 * Gives the painters their basic tools: colour mixing, rounded shapes, gradients, a layered shadow
 * and centred text. RoundedRect only adds a path, while the gradient fills paint the current path
 * and leave it in place, so a caller can stroke the same shape next or has to clear it. Text is
 * laid out by engine::TextLayout against the context it is drawn on.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text_layout.h"

namespace art {

Rgba Rgba::Shade(double amount) const {
  // Shade(-0.25) turns a channel of 0.8 into 0.8 + (0 - 0.8) * 0.25 = 0.6. Amounts beyond 1 stop
  // at pure white or black, and alpha is untouched.
  const double t = std::clamp(std::abs(amount), 0.0, 1.0);
  const double target = amount > 0 ? 1.0 : 0.0;
  return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::min({radius, w / 2, h / 2});
  // Without a new sub-path, cairo would join the first arc by a line to any point left from
  // earlier drawing.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur,
                Rgba color) {
  // A blur of 6 gives six layers, the widest first and faintest. They all overlap in the middle,
  // so opacity builds up inwards and fades towards the rim.
  const int steps = std::max(2, static_cast<int>(blur));
  cairo_save(cr);
  for (int i = steps; i >= 1; --i) {
    const double grow = blur * i / steps;
    RoundedRect(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
    SetColor(cr, color.WithAlpha(color.a / steps * 1.6 * (1.0 - static_cast<double>(i - 1) / steps)));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

double TextWidth(cairo_t* cr, std::string_view text, double size, bool bold) {
  return engine::TextLayout(text, {size, bold}, engine::TextAlign::Left, 0, cr).Advance();
}

double DrawText(cairo_t* cr, std::string_view text, double x, double cy, double size, Rgba color,
                bool bold, Align align) {
  const engine::TextLayout layout(text, {size, bold}, engine::TextAlign::Left, 0, cr);
  const double width = layout.Advance();
  double left = x;
  if (align == Align::Center) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  SetColor(cr, color);
  // With an ascent of 15 and a descent of 5 the baseline lands 5 below cy, so the text reaches 10
  // to either side of it.
  layout.Show(cr, left, cy + (layout.Ascent() - layout.Descent()) / 2);
  return width;
}

void DrawOutlinedText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgba fill,
                      Rgba outline, double outlineWidth, bool bold) {
  const engine::TextLayout layout(text, {size, bold}, engine::TextAlign::Left, 0, cr);
  layout.AddPath(cr, cx - layout.Advance() / 2, cy + (layout.Ascent() - layout.Descent()) / 2);
  SetColor(cr, outline);
  // A stroke is centred on the glyph edge and the fill then covers its inner half, so doubling
  // leaves outlineWidth showing outside.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
}

}  // namespace art
