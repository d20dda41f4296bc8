#pragma once
// Golden emblems that appear on more than one screen: trophy, pişti "P" badge, level star, flame.

#include <cairo.h>

namespace art::scene {

// A trophy cup on a plinth, `size` tall, centred on (cx, cy).
void DrawTrophy(cairo_t* cr, double cx, double cy, double size);
// A round gold badge with a "P" for a pişti; `spikes` gives it a starburst edge instead of a
// scalloped coin edge.
void DrawPistiBadge(cairo_t* cr, double cx, double cy, double radius, bool spikes);
// A bevelled five-pointed gold star whose middle is left calm for a number.
void DrawLevelStar(cairo_t* cr, double cx, double cy, double radius);
// A flame filling a 240 x 240 box scaled by `scale`, with a dark disc in its middle for a number.
void DrawFlameBadge(cairo_t* cr, double scale);

}  // namespace art::scene
