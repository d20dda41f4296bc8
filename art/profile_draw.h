#pragma once
// Drawing pieces shared by the profile and settings pictures: simple shapes, colour mixing,
// repeatable jitter for hand-made texture and the rounded tile behind every settings icon.

#include <cairo.h>

#include <functional>

#include "art/paint.h"

namespace art::profile {

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips; the first tip points along `rotation` radians from straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0);
// A repeatable value in [0, 1) for texture details (grain, dots), the same on every run.
double Jitter(int index, int salt);
// Fills the current path, then strokes it; the path is consumed.
void FillThenStroke(cairo_t* cr, Rgba fill, Rgba stroke, double lineWidth);
// Fills the current path with a vertical gradient between its top and bottom; keeps the path.
void FillVertical(cairo_t* cr, double top, double bottom, Rgba from, Rgba to);
// A rectangle in reference pixels; an empty one (no width) stands for "none".
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};
// A soft shadow of the path `shape` draws (in reference pixels, inside the box x, y, w, h),
// offset by (dx, dy): the shape is drawn small and stretched back smoothly, a cheap blur.
// Nothing is drawn inside `hole`, where the shadow is known to be hidden or clear, which saves
// stretching pixels nobody sees.
void BlurredShadow(cairo_t* cr, double x, double y, double w, double h, double blur, double dx,
                   double dy, Rgba color, const std::function<void(cairo_t*)>& shape,
                   Box hole = {});
// Paints `content` in a layer, keeps only what lies inside the path `shape` draws and composites
// the layer. Content may fill plain rectangles, which is far cheaper than filling curved shapes
// with gradients.
void PaintShaped(cairo_t* cr, const std::function<void(cairo_t*)>& shape,
                 const std::function<void(cairo_t*)>& content, bool evenOdd = false);
// The upper or lower half of a rounded rectangle's outline, as an open path (for lit edges).
void RoundedEdgePath(cairo_t* cr, double x, double y, double w, double h, double radius, bool top);
// Fills the current path with a vertical gradient through three colours; keeps the path.
void FillVertical3(cairo_t* cr, double top, double bottom, Rgba a, Rgba b, Rgba c,
                   double middle = 0.5);
// A soft shadow under an ellipse (contact shadows of cups, trophies, cards).
void EllipseShadow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba color);
// A repeating source pattern whose `tile` x `tile` cell is painted by `paintCell` at the
// resolution `cr` draws at, for the current transform of `cr`. The caller destroys it. Far
// cheaper than drawing each repeat.
cairo_pattern_t* MakeTilePattern(cairo_t* cr, double tile,
                                 const std::function<void(cairo_t*)>& paintCell);
// The rounded square tile behind each settings icon, filling a `size` x `size` sprite.
void IconTile(cairo_t* cr, double size);
// Text drawn as a path so it can take an outline, a gradient fill and a drop shadow.
struct Lettering {
  double size = 40;
  Rgba top = Rgba::Hex(0xFFFFFF), bottom = Rgba::Hex(0xFFFFFF);
  Rgba outline = Rgba::Hex(0x000000);
  double outlineWidth = 4;
  Rgba shadow = Rgba::Hex(0x000000, 0.35);
  double shadowOffset = 3;
};
// Draws `text` centred on (cx, cy) (the middle of its capitals); returns its width.
double DrawLettering(cairo_t* cr, const char* text, double cx, double cy, const Lettering& style);
// Width of `text` in DejaVu Sans Bold at `size`, measured by its ink.
double InkWidth(cairo_t* cr, const char* text, double size);

}  // namespace art::profile
