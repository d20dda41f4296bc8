#pragma once
// Drawing helpers shared by every painter: colours, rounded shapes, gradients, shadows and text.

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace art {

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;
  static Rgba Hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards white (amount > 0) or black (amount < 0).
  Rgba Shade(double amount) const;
};

void SetColor(cairo_t* cr, Rgba c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1); keeps the path.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to);
void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);
// A soft shadow under a rounded rectangle, made of stacked translucent outlines.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur,
                Rgba color);

enum class Align { Left, Center, Right };
// Draws UTF-8 text with DejaVu Sans, its baseline centred vertically on `cy`. Returns its width.
double DrawText(cairo_t* cr, std::string_view text, double x, double cy, double size, Rgba color,
                bool bold = true, Align align = Align::Center);
// Width of the text at that size.
double TextWidth(cairo_t* cr, std::string_view text, double size, bool bold = true);
// Draws text with an outline of `outline` width behind it.
void DrawOutlinedText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgba fill,
                      Rgba outline, double outlineWidth, bool bold = true);

}  // namespace art
