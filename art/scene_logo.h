#pragma once
// The game's wordmark lettering, shared by the logo, the pişti badge and the house ads.

#include <cairo.h>

#include <string_view>

#include "art/paint.h"

namespace art::scene {

struct WordStyle {
  Rgba faceTop, faceMid, faceBottom;
  Rgba outline;               // the thick line hugging the letters
  Rgba rim;                   // a thin edge beyond the outline
  Rgba side;                  // the extruded depth under the face
  double depth = 0.07;        // extrusion, as a share of the font size
  double outlineWidth = 0.1;  // as a share of the font size
  double arc = 0.06;          // how much the middle letters rise, as a share of the font size
  double wobble = 3;          // alternating tilt of the letters, in degrees
};

// The logo's own gold-on-navy lettering.
WordStyle GoldWordStyle();

// Draws `word` letter by letter along a gentle arc, centred on `cx` with its baseline at `baseline`.
void DrawWord(cairo_t* cr, std::string_view word, double cx, double baseline, double size, const WordStyle& style);

// The whole logo (wordmark with fanned cards behind it) fitted into a w x h box at the origin.
void PaintLogo(cairo_t* cr, double w, double h);

// Translucent light rays around (cx, cy), strongest at the centre and gone by `radius`.
void PaintRayBurst(cairo_t* cr, double cx, double cy, double radius, int rays, Rgba inner, Rgba outer,
                   double rotation = 0);

}  // namespace art::scene
