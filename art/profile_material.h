#pragma once
// The materials of the table boards: polished wood and lacquered leather in the five theme
// colours, shared by the board pictures and their settings swatches.

#include <cairo.h>

#include <array>
#include <string_view>

#include "art/paint.h"
#include "art/profile_draw.h"

namespace art::profile {

enum class Finish { Wood, Leather };

struct Material {
  std::string_view name;  // as in the sprite paths: "Brown", "Blue", ...
  Finish finish;
  Rgba base;
  Rgba trimLight;  // the trim's bright core line
  Rgba trimDark;   // and the band around it
};

// Brown, Blue, Red, Gold and Black, in the order the settings list them.
const std::array<Material, 5>& BoardMaterials();

// Paints the material across the rectangle, lit from above; `scale` sizes the grain (1 on a
// full-size board). Meant as the content of PaintShaped, which cuts it to the board's shape;
// `keepOut` is a box the shape never shows, which is left unpainted.
void PaintMaterial(cairo_t* cr, const Material& material, double x, double y, double w, double h,
                   double scale, Box keepOut = {});
// Strokes the current path as the material's metal trim; consumes it.
void StrokeTrim(cairo_t* cr, const Material& material, double width);
// A dashed seam along the current path, for the leather finishes; consumes the path.
void StrokeStitches(cairo_t* cr, const Material& material, double scale);

}  // namespace art::profile
