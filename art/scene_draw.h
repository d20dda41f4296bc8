#pragma once
// Drawing pieces shared by the screens' pictures: the palette, multi-stop gradients, stars, rays,
// glows, soft drop shadows and the glossy bodies that buttons and badges are made of.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "art/paint.h"

namespace art::scene {

// The screens' palette: gold accents, cream panels, navy outlines (the table's green comes from the
// felt's tint).
inline const Rgba kNavy = Rgba::Hex(0x1b2a4a);
inline const Rgba kNavyDeep = Rgba::Hex(0x0f1830);
inline const Rgba kGold = Rgba::Hex(0xf7c948);
inline const Rgba kGoldDeep = Rgba::Hex(0xd98f1c);
inline const Rgba kBronze = Rgba::Hex(0x8a4e0e);
inline const Rgba kCream = Rgba::Hex(0xfff8e6);
inline const Rgba kCreamDeep = Rgba::Hex(0xf1e0b8);
inline const Rgba kWhite = Rgba::Hex(0xffffff);
inline const Rgba kBlack = Rgba::Hex(0x000000);

struct Stop {
  double at;
  Rgba color;
};

// Paints `paint` into the box (0, 0)-(w, h) at 1/`reduce` of the target's resolution and scales it up
// smoothly. Radial gradients are slow per pixel, so wide soft light (glows, faint rays, vignettes) is
// painted this way; it looks the same and costs a fraction. The current clip still applies.
void PaintSmooth(cairo_t* cr, double w, double h, double reduce, const std::function<void(cairo_t*)>& paint);

// Sets a gradient as the source; the caller fills or strokes with it.
void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SourceRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
// Polished gold running from y0 (bright) to y1 (deep), with a light band across the middle.
void SourceGold(cairo_t* cr, double y0, double y1);

void CirclePath(cairo_t* cr, double cx, double cy, double radius);
// A star of `points` tips; rotation 0 puts the first tip straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// `count` wedges around the centre, each covering `share` of its slot.
void RaysPath(cairo_t* cr, double cx, double cy, double radius, int count, double share, double rotation = 0);

// A round glow fading smoothly from `color` at the centre to nothing at `radius`.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgba color);
// A four-pointed twinkle with a small glow.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba color);
// A blurred shadow of a rounded rectangle painted in one pass (gradient edges and corners).
void DropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, Rgba color);
// Darkens the inside of the current path towards its top edge, as if sunk into the surface; uses up
// the path.
void InsetShade(cairo_t* cr, double top, double depth, Rgba color);

// Bold text centred on (cx, cy) by its ink, not its font box, so a lone letter or number sits
// exactly in the middle of a badge; an outline of `outlineWidth` goes behind it.
void DrawInkCentredText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgba fill, Rgba outline,
                        double outlineWidth);

struct ButtonColors {
  Rgba light;  // top of the face
  Rgba base;   // bottom of the face
  Rgba side;   // the thick lower edge that gives depth
  Rgba rim;    // the outline around everything
};
inline const ButtonColors kGreenButton{Rgba::Hex(0x8ff05a), Rgba::Hex(0x35b01f), Rgba::Hex(0x1f7a12),
                                       Rgba::Hex(0x0f3f0a)};
inline const ButtonColors kRedButton{Rgba::Hex(0xff8a78), Rgba::Hex(0xe5322a), Rgba::Hex(0xa51a17),
                                     Rgba::Hex(0x560b0b)};
inline const ButtonColors kBlueButton{Rgba::Hex(0x7fd0ff), Rgba::Hex(0x2b86e8), Rgba::Hex(0x1a56a8),
                                      Rgba::Hex(0x0c2a5c)};
inline const ButtonColors kOrangeButton{Rgba::Hex(0xffd05a), Rgba::Hex(0xff8f1f), Rgba::Hex(0xc2570c),
                                        Rgba::Hex(0x5e2604)};

// A glossy rounded body with a darker lower edge of `depth`; the face covers the rest.
void GlossyBody(cairo_t* cr, double x, double y, double w, double h, double radius, double depth,
                const ButtonColors& colors);

// Same pictures every run: decorations are placed by this small generator, seeded per picture.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_((seed * 2654435761u) | 1u) {}
  double Next();  // in [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace art::scene
